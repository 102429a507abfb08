/*
 * Tests building and writing .url files. internetShortcutWithUrl returns the given bytes with only
 * the URL value of the [InternetShortcut] section set, adding the key or the section when missing.
 * writeInternetShortcut puts the result on disk through a temporary file, keeps the file's
 * permissions, and returns false without leaving files behind when the path cannot be written.
 */
#include "platform/InternetShortcut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lianxia::platform;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper ends only this helper when it fails; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(InternetShortcut, SettingTheAddressChangesOnlyTheUrlValueOfItsSection)
{
    struct Case {
        const char* name;
        QByteArray before;
        QString address;
        QByteArray after;
    };
    // Among the cases: the text before '=' is kept, so "url = old" becomes "url =new"; a missing
    // key goes after the section's last non-blank line; and CR and LF are removed from the
    // address, so it cannot start a new key.
    const Case cases[] = {
        { "new file", "", QStringLiteral("b.example"), "[InternetShortcut]\r\nURL=b.example\r\n" },
        { "address as stored, in UTF-8", "", QStringLiteral("http://例子.example/路径?q=1"),
            "[InternetShortcut]\r\nURL=http://\xe4\xbe\x8b\xe5\xad\x90.example/\xe8\xb7\xaf\xe5\xbe\x84?q=1\r\n" },
        { "other keys and sections stay", "[InternetShortcut]\r\nURL=old\r\nIconIndex=1\r\n[Other]\r\nURL=keep\r\n",
            QStringLiteral("new"), "[InternetShortcut]\r\nURL=new\r\nIconIndex=1\r\n[Other]\r\nURL=keep\r\n" },
        { "section found in any case, key part kept", "; note\n[ internetshortcut ]\nurl = old\n",
            QStringLiteral("new"), "; note\n[ internetshortcut ]\nurl =new\n" },
        { "only the first URL", "[InternetShortcut]\r\nURL=a\r\nURL=b\r\n", QStringLiteral("new"),
            "[InternetShortcut]\r\nURL=new\r\nURL=b\r\n" },
        { "a comment is no key", "[InternetShortcut]\r\n;URL=x\r\n", QStringLiteral("new"),
            "[InternetShortcut]\r\n;URL=x\r\nURL=new\r\n" },
        { "missing key after the section's last line", "[InternetShortcut]\r\nIconIndex=0\r\n\r\n[X]\r\nA=1\r\n",
            QStringLiteral("new"), "[InternetShortcut]\r\nIconIndex=0\r\nURL=new\r\n\r\n[X]\r\nA=1\r\n" },
        { "missing key, section last without a line break", "[InternetShortcut]", QStringLiteral("new"),
            "[InternetShortcut]\r\nURL=new\r\n" },
        { "missing section appended", "[DEFAULT]\r\nBASEURL=\xc4\xe3\xba\xc3", QStringLiteral("new"),
            "[DEFAULT]\r\nBASEURL=\xc4\xe3\xba\xc3\r\n[InternetShortcut]\r\nURL=new\r\n" },
        { "byte-order mark kept", "\xEF\xBB\xBF[InternetShortcut]\r\nURL=old\r\n", QStringLiteral("new"),
            "\xEF\xBB\xBF[InternetShortcut]\r\nURL=new\r\n" },
        { "line breaks cannot add lines", "", QStringLiteral("http://a\r\nIconFile=/x\n"),
            "[InternetShortcut]\r\nURL=http://aIconFile=/x\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(internetShortcutWithUrl(c.before, c.address), c.after);
    }
}

TEST(InternetShortcut, WritesInPlaceThroughATemporaryFileAndKeepsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("甲站.url"));
    ASSERT_TRUE(writeInternetShortcut(path, QStringLiteral("http://a.example")));
    EXPECT_EQ(fileBytes(path), QByteArray("[InternetShortcut]\r\nURL=http://a.example\r\n"));

    writeBytes(path, "[InternetShortcut]\r\nURL=old\r\nHotKey=0\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeInternetShortcut(path, QStringLiteral("http://b.example")));
    EXPECT_EQ(fileBytes(path), QByteArray("[InternetShortcut]\r\nURL=http://b.example\r\nHotKey=0\r\n"));
    // The owner read and write bits set above survive. Qt reports the user bits alongside them
    // because the running account owns the file.
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Only the shortcut remains, so no temporary file is left, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("甲站.url") });

    // The same address again leaves the file itself alone; a new one replaces it.
    const auto inode = [&] {
        struct stat info { };
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    };
    // An unchanged inode shows the file was not replaced. A new address goes through a new file,
    // so the inode changes.
    const ino_t before = inode();
    ASSERT_TRUE(writeInternetShortcut(path, QStringLiteral("http://b.example")));
    EXPECT_EQ(inode(), before);
    ASSERT_TRUE(writeInternetShortcut(path, QStringLiteral("http://c.example")));
    EXPECT_NE(inode(), before);
}

TEST(InternetShortcut, WhatCannotBeWrittenIsRefusedAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.url")));
    // A missing folder, a folder in the file's place and a name too long for the file system all
    // fail, and the listing shows nothing but the folder.
    EXPECT_FALSE(writeInternetShortcut(dir.filePath(QStringLiteral("missing/a.url")), QStringLiteral("x")));
    EXPECT_FALSE(writeInternetShortcut(dir.filePath(QStringLiteral("folder.url")), QStringLiteral("x")));
    EXPECT_FALSE(writeInternetShortcut(
        dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".url")), QStringLiteral("x")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("folder.url") });
}
