#pragma once

#include <QByteArray>

namespace lianxia::platform {

// The key that opens the data file. It comes from the environment variable LIANXIA_DB_KEY and
// falls back to the key that data files have always been made with. The key is a secret: it is
// never logged, shown or written anywhere.
QByteArray dataFileKey();

} // namespace lianxia::platform
