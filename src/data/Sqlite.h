#pragma once

// SQLCipher's SQLite, with the codec API (sqlite3_key) switched on. Include this instead of
// sqlite3.h anywhere in the project.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>
