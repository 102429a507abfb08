#pragma once

#include <QString>
#include <functional>

namespace lianxia::platform {

// The folder that sites are exported into as Internet shortcuts. This platform has no per-user
// Favorites folder, so it is the folder "Favorites" in the home folder of the account that runs
// the program.
class FavoritesFolder {
public:
    // The Favorites folder, without a trailing separator; empty when the account has no home folder.
    static QString path();

    // The home folder as the account database names it; empty when it names none.
    static QString accountHome();

    // Where path() takes the home folder from. Tests point it at a temporary folder (or at nothing,
    // returning an empty text) so that they never write into a real home; an empty function goes
    // back to the account database.
    using HomeLookup = std::function<QString()>;
    static void setHomeLookup(HomeLookup lookup);
};

// True when name can stand as one entry of a folder: not empty, not "." or "..", and holding no
// "/" and no NUL, either of which would make the path lead somewhere else.
bool isPlainFileName(const QString& name);

} // namespace lianxia::platform
