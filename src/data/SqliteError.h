#pragma once

#include <QString>

struct sqlite3;

namespace lianxia::data {

// A clear text for an error of the store: what it means to the user, then the engine's own words.
QString sqliteErrorText(sqlite3* db, int code);

} // namespace lianxia::data
