#include "platform/FavoritesFolder.h"

#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

namespace lianxia::platform {
namespace {

FavoritesFolder::HomeLookup& homeLookup()
{
    static FavoritesFolder::HomeLookup instance;
    return instance;
}

} // namespace

QString FavoritesFolder::accountHome()
{
    // Not $HOME: a program started through sudo or su may inherit another user's HOME, and the
    // shortcuts belong to the account the program runs as.
    const passwd* account = getpwuid(geteuid());
    if (!account || !account->pw_dir || account->pw_dir[0] == '\0')
        return {};
    return QFile::decodeName(account->pw_dir);
}

QString FavoritesFolder::path()
{
    const QString home = homeLookup() ? homeLookup()() : accountHome();
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QStringLiteral("Favorites"));
}

void FavoritesFolder::setHomeLookup(HomeLookup lookup)
{
    homeLookup() = std::move(lookup);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

} // namespace lianxia::platform
