/*
 * Runs the lianxia-datafile tool as a separate process, then opens the file it wrote with
 * data::Connection and the test key to check its tables. runTool sets LIANXIA_DB_KEY to that same
 * key, writes the given bytes to standard input and returns the exit code with standard error as
 * text. One test checks a file created with a user and a password read from input; the other
 * checks the defaults and the cases the tool refuses.
 */
#include "TestSupport.h"
#include "account/Digest.h"
#include "data/Table.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace lianxia;

namespace {

struct ToolRun {
    int exitCode;
    QString errors;
};

// Input is written and the channel closed before waiting, so a tool reading a line from standard
// input sees end of input instead of blocking.
ToolRun runTool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LIANXIA_DB_KEY"), QString::fromLatin1(test::testKey()));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(LIANXIA_DATAFILE_TOOL), arguments);
    tool.write(input);
    tool.closeWriteChannel();
    // Waits at most 30000 ms for the tool to finish.
    tool.waitForFinished(30000);
    return { tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()) };
}

} // namespace

TEST(DataFileTool, CreatesAFreshFileWithTheDesignedSettings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("新.dat"));
    const ToolRun run = runTool({ QStringLiteral("create"), path, QStringLiteral("--user"), QStringLiteral("张三"),
                                    QStringLiteral("--password-stdin") },
        QByteArrayLiteral("秘密 pass\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    data::Connection connection;
    connection.open(path, test::testKey());
    data::Table users(connection, QStringLiteral("用户表"));
    users.open();
    EXPECT_EQ(users.asString(QStringLiteral("用户")), QStringLiteral("张三"));
    // The stored password must equal the jiami digest of the text sent on standard input.
    EXPECT_EQ(users.asString(QStringLiteral("密码")), account::jiami(QStringLiteral("秘密 pass")));

    data::Table groups(connection, QStringLiteral("分组"));
    groups.open();
    ASSERT_EQ(groups.recordCount(), 1);
    EXPECT_EQ(groups.asString(QStringLiteral("分组")), QStringLiteral("全部"));
    EXPECT_EQ(groups.asInteger(QStringLiteral("fz")), 0);

    data::Table settings(connection, QStringLiteral("初始化"));
    settings.open();
    // Expected settings row: booleans are stored as True/False text and the four font-style
    // columns as empty text.
    const struct {
        const char* column;
        const char* value;
    } expected[] = {
        { "Left", "192" },
        { "Top", "108" },
        { "W", "878" },
        { "H", "612" },
        { "自动换行", "True" },
        { "最前面", "False" },
        { "Name", "宋体" },
        { "Charset", "134" },
        { "Height", "-14" },
        { "Size", "11" },
        { "Color", "0" },
        { "Pitch", "fpDefault" },
        { "fsBold", "" },
        { "fsItalic", "" },
        { "fsUnderline", "" },
        { "fsStrikeout", "" },
        { "分组", "0" },
        { "搜索字段", "综合" },
        { "搜索内容", "" },
        { "索引", "" },
        { "指针", "0" },
    };
    for (const auto& e : expected)
        EXPECT_EQ(settings.asString(QString::fromUtf8(e.column)), QString::fromUtf8(e.value)) << e.column;

    data::Table sites(connection, QStringLiteral("链匣"));
    sites.open();
    // A fresh file holds no sites.
    EXPECT_EQ(sites.recordCount(), 0);
}

TEST(DataFileTool, WithoutAPasswordStoresTheEmptyDigestAndRefusesToOverwrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lianxia.dat"));
    ASSERT_EQ(runTool({ QStringLiteral("create"), path }).exitCode, 0);
    data::Connection connection;
    connection.open(path, test::testKey());
    data::Table users(connection, QStringLiteral("用户表"));
    users.open();
    EXPECT_EQ(users.asString(QStringLiteral("用户")), QStringLiteral("用户"));
    // Without --user the user name is 用户, and without --password-stdin the stored password is
    // jiami of the empty string.
    EXPECT_EQ(users.asString(QStringLiteral("密码")), account::jiami(QString()));

    const ToolRun again = runTool({ QStringLiteral("create"), path });
    // A second create on an existing path fails and writes a message to standard error.
    EXPECT_NE(again.exitCode, 0);
    EXPECT_FALSE(again.errors.isEmpty());
    // Any command other than create is refused.
    EXPECT_NE(runTool({ QStringLiteral("remove"), path }).exitCode, 0);
    // A path inside a folder that does not exist also fails.
    EXPECT_NE(runTool({ QStringLiteral("create"), dir.filePath(QStringLiteral("no/such/folder.dat")) }).exitCode, 0);
}
