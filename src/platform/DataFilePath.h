#pragma once

#include <QByteArrayView>
#include <QString>

namespace lianxia::platform {

// The data file lies beside the executable and takes its name from it: the executable's path in
// its native 8-bit form loses its last three bytes, whatever they are, and gains a suffix. With
// a three-letter extension this swaps the extension (links.exe -> links.dat); links.ex becomes
// linksdat.
QString replacedLastThreeBytes(const QString& executablePath, QByteArrayView suffix);

// The data file itself.
QString dataFilePath(const QString& executablePath);
// The compacted copy written beside it before it replaces the data file.
QString compactionTemporaryPath(const QString& executablePath);

// The same, for the running program.
QString dataFilePath();
QString compactionTemporaryPath();

} // namespace lianxia::platform
