/*
 * Tests where the favorites folder is placed, how the home lookup can be replaced, and which file
 * names count as plain names that cannot leave their folder.
 */
#include "platform/FavoritesFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace lianxia::platform;

TEST(FavoritesFolder, IsInTheHomeOfTheRunningAccountWhateverHomeSays)
{
    const QByteArray home = qgetenv("HOME");
    // HOME points elsewhere to show that the path comes from the account's password entry. HOME is
    // then restored, or unset if it was not set before.
    qputenv("HOME", "/somewhere/else");
    const QString expected = QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir) + QStringLiteral("/Favorites");
    EXPECT_EQ(FavoritesFolder::path(), QDir::cleanPath(expected));
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
}

TEST(FavoritesFolder, FollowsTheHomeLookupAndIsEmptyWithoutAHome)
{
    QTemporaryDir home;
    // A replaced lookup decides the home; an empty home gives an empty path, and an empty function
    // brings back the default, which ties the path to accountHome.
    FavoritesFolder::setHomeLookup([&] { return home.path(); });
    EXPECT_EQ(FavoritesFolder::path(), home.path() + QStringLiteral("/Favorites"));
    FavoritesFolder::setHomeLookup([] { return QString(); });
    EXPECT_TRUE(FavoritesFolder::path().isEmpty());
    FavoritesFolder::setHomeLookup({});
    EXPECT_EQ(FavoritesFolder::path(), QDir(FavoritesFolder::accountHome()).filePath(QStringLiteral("Favorites")));
}

TEST(FavoritesFolder, PlainFileNamesStayInTheirFolder)
{
    // Names with dots or a space are still plain. An empty name, ".", "..", a slash and an
    // embedded NUL are all refused.
    for (const QString& name :
        { QStringLiteral("全部"), QStringLiteral("a.b"), QStringLiteral("..url"), QStringLiteral(" ") })
        EXPECT_TRUE(isPlainFileName(name)) << name.toStdString();
    for (const QString& name : { QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
             QStringLiteral("/"), QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") })
        EXPECT_FALSE(isPlainFileName(name)) << name.toStdString();
}
