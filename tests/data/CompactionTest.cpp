/*
 * Tests Compaction, which takes a data file, a path for a temporary copy and the key, and replaces
 * the file with a smaller copy. The fixture builds a file with groups out of number order and many
 * deleted sites, then records its whole content with contents(). Each test runs a compaction and
 * compares the contents, size, permissions and folder listing with what was there before.
 * setBeforeStep lets a test throw or spoil the copy just before a named Step, to check that a
 * failure keeps the original bytes and leaves no copy.
 */
#include "data/Compaction.h"

#include "TestSupport.h"
#include "data/DataError.h"
#include "data/DataFileFactory.h"
#include "data/Sqlite.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace lianxia;
using data::Compaction;
using test::DataFileFixture;
using test::testKey;

namespace {

// Empty when the file cannot be opened.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything the file holds: the schema, then every row of the four tables with its row key, in
// the order the store returns them.
QStringList contents(const QString& path, const QByteArray& key = testKey())
{
    // Opened read-only so reading the contents cannot change the file.
    data::Connection connection;
    connection.open(path, key, data::Connection::Access::ReadOnly);
    QStringList lines;
    const auto read = [&](const QString& sql) {
        data::Statement statement(connection.handle(), sql);
        while (statement.step()) {
            QStringList values;
            for (int column = 0; column < statement.columnCount(); ++column)
                values << (statement.isNull(column) ? QStringLiteral("NULL") : statement.text(column));
            lines << values.join(QLatin1Char('|'));
        }
    };
    // The schema is ordered by name so its lines are stable; rows come in the store's own order,
    // so a compaction that reorders rows fails the comparison.
    read(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    for (const char* table : { "用户表", "初始化", "分组", "链匣" })
        read(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromUtf8(table)));
    return lines;
}

// A data file with groups added out of number order and sites with gaps in their row keys: the
// deleted sites leave free pages for the compaction to drop.
class CompactionTest : public ::testing::Test {
protected:
    CompactionTest()
    {
        // Groups go in as 7, 2, 5; the check below expects "全部,七,二,五", so the compaction must keep
        // the order of the rows and not sort them.
        file.addGroup(7, QStringLiteral("七"));
        file.addGroup(2, QStringLiteral("二"));
        file.addGroup(5, QStringLiteral("五"));
        // Repeated 200 times so each site is large and the deleted ones free many pages.
        const QString notes = QStringLiteral("很长的内容，").repeated(200);
        // One transaction for all 300 inserts.
        file.connection().execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 300; ++i)
            file.addSite(QStringLiteral("站%1").arg(i), QStringLiteral("http://%1.example").arg(i), notes, 2 + i % 3);
        file.connection().execute(QStringLiteral("COMMIT"));
        // Keeps only sites whose id leaves 1 when divided by 4, and marks every second one of
        // those; the marked rows are the 38 the index check counts.
        file.connection().execute(QStringLiteral(R"(DELETE FROM "链匣" WHERE "id" % 4 <> 1)"));
        file.connection().execute(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=1 WHERE "id" % 8 = 1)"));
        // Closed so no connection holds the file during the tests.
        file.connection().close();
        before = contents(file.path());
    }

    // The copy sits beside the data file; tests check it is gone afterwards.
    QString temporary() const { return file.folder() + QStringLiteral("/lianxia.da_"); }
    Compaction compaction() const { return Compaction(file.path(), temporary(), testKey()); }
    QStringList folderEntries() const
    {
        return QDir(file.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    DataFileFixture file;
    QStringList before;
};

} // namespace

TEST_F(CompactionTest, KeepsEveryRowKeyAndIndexAndTheGroupOrderInASmallerFile)
{
    const qint64 sizeBefore = QFile(file.path()).size();
    // Owner-only permissions are set first so the test can check the new file carries them over.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(file.path(), ownerOnly));
    compaction().run();

    EXPECT_EQ(contents(file.path()), before);
    // The dropped free pages must bring the file under half its former size.
    EXPECT_LT(QFile(file.path()).size(), sizeBefore / 2);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("lianxia.dat") });
    EXPECT_EQ(QFile::permissions(file.path()), ownerOnly);
    EXPECT_EQ(file.fileValue(QStringLiteral(R"(SELECT group_concat("分组", ',') FROM "分组")")).toString(),
        QStringLiteral("全部,七,二,五"));
    // The partial index on the marks is still there and still used for them.
    EXPECT_EQ(
        file.fileValue(QStringLiteral(R"(SELECT count(*) FROM "链匣" INDEXED BY "链匣_筛选" WHERE "筛选")")).toInt(),
        38);
}

TEST_F(CompactionTest, TheCompactedFileOpensWithTheKeyOnly)
{
    compaction().run();
    data::Connection connection;
    EXPECT_THROW(connection.open(file.path(), QByteArrayLiteral("another-key")), data::DataError);

    // Without any key the store sees no database at all.
    sqlite3* plain = nullptr;
    // sqlite3_open_v2 does not read the file, so the error only appears at the first statement.
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(file.path()).constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(plain, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr), SQLITE_NOTADB);
    sqlite3_close(plain);

    // And the key opens it with the usual settings, twice in a row.
    compaction().run();
    EXPECT_EQ(contents(file.path()), before);
}

TEST_F(CompactionTest, AFailureAtAnyStepLeavesTheDataFileAsItWasAndNoCopy)
{
    const QByteArray original = fileBytes(file.path());
    // Each step fails in turn through the hook; run must pass the DataError out unchanged, and the
    // data file, folder and contents must be as before.
    for (const Compaction::Step failing : { Compaction::Step::RemoveLeftover, Compaction::Step::Export,
             Compaction::Step::Check, Compaction::Step::MakeDurable, Compaction::Step::Replace }) {
        SCOPED_TRACE(static_cast<int>(failing));
        Compaction interrupted = compaction();
        interrupted.setBeforeStep([failing](Compaction::Step step) {
            if (step == failing)
                throw data::DataError(QStringLiteral("中断"));
        });
        try {
            interrupted.run();
            // ADD_FAILURE does not stop the test, so the other steps are still tried.
            ADD_FAILURE() << "the compaction went through";
        } catch (const data::DataError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("中断"));
        }
        EXPECT_EQ(fileBytes(file.path()), original);
        EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("lianxia.dat") });
        EXPECT_EQ(contents(file.path()), before);
    }
}

TEST_F(CompactionTest, ACopyThatIsDamagedOrShortOfRowsFailsTheCheck)
{
    const QByteArray original = fileBytes(file.path());
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        QString message;
    };
    // Each case spoils the copy just before the Check step and names a fragment of the expected
    // message.
    const Case cases[] = {
        { "cut in half",
            [](const QString& copy) {
                QFile cut(copy);
                ASSERT_TRUE(cut.resize(cut.size() / 2));
            },
            QStringLiteral("数据文件已经损坏") },
        { "a page in the middle overwritten",
            [](const QString& copy) {
                QFile page(copy);
                ASSERT_TRUE(page.open(QIODevice::ReadWrite));
                // The offset is rounded down to a 4096 multiple: a 1,000,000-byte file gives
                // 500,000 / 4096 = 122, so 499,712.
                ASSERT_TRUE(page.seek(page.size() / 2 / 4096 * 4096));
                page.write(QByteArray(4096, 'x'));
            },
            QStringLiteral("压缩后的数据文件没有通过完整性检查") },
        { "a fresh file in its place",
            [](const QString& copy) {
                ASSERT_TRUE(QFile::remove(copy));
                // A fresh file with no data differs in row counts: one group instead of four.
                data::createDataFile(copy, testKey(), {});
            },
            QStringLiteral("表“分组”有 1 行，原来有 4 行") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compaction spoiled = compaction();
        // c is captured by reference; it stays alive for the whole run.
        spoiled.setBeforeStep([&](Compaction::Step step) {
            if (step == Compaction::Step::Check)
                c.spoil(temporary());
        });
        try {
            spoiled.run();
            ADD_FAILURE() << "the spoiled copy passed the check";
        } catch (const data::DataError& error) {
            EXPECT_TRUE(error.message().contains(c.message)) << error.what();
        }
        EXPECT_EQ(fileBytes(file.path()), original);
        EXPECT_FALSE(QFile::exists(temporary()));
    }
}

TEST_F(CompactionTest, ACopyLeftByAnEarlierRunIsRemovedFirst)
{
    // A half-written copy with its journal: played back into the new copy it would spoil it.
    for (const QString& leftover : { temporary(), temporary() + QStringLiteral("-journal") }) {
        QFile junk(leftover);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(10000, '\x5a'));
    }
    compaction().run();
    EXPECT_EQ(contents(file.path()), before);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("lianxia.dat") });
}

TEST_F(CompactionTest, AFolderInThePlaceOfTheCopyIsReportedAndKept)
{
    const QByteArray original = fileBytes(file.path());
    // A folder with something inside cannot be removed as a file, so the compaction stops and the
    // folder and data file are left in place.
    ASSERT_TRUE(QDir(file.folder()).mkpath(QStringLiteral("lianxia.da_/inside")));
    try {
        compaction().run();
        ADD_FAILURE() << "the compaction went through";
    } catch (const data::DataError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("无法删除压缩用的临时文件"))) << error.what();
    }
    EXPECT_EQ(fileBytes(file.path()), original);
    EXPECT_TRUE(QDir(temporary() + QStringLiteral("/inside")).exists());
}

TEST_F(CompactionTest, AWrongKeyCompactsNothing)
{
    const QByteArray original = fileBytes(file.path());
    EXPECT_THROW(Compaction(file.path(), temporary(), QByteArrayLiteral("another-key")).run(), data::DataError);
    EXPECT_EQ(fileBytes(file.path()), original);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("lianxia.dat") });
}
