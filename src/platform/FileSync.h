#pragma once

#include <QString>

namespace lianxia::platform {

// Making files durable before the program relies on them having reached the disk.

// Flushes the file's data and size to the disk. False when it cannot be opened or flushed.
bool syncFile(const QString& path);
// Flushes the folder's entries (files created, renamed or removed in it) to the disk.
bool syncFolder(const QString& folder);
// Flushes everything written to the file system that holds folder: one call for many files,
// where a sync per file would cost a disk round trip each.
void syncFileSystemOf(const QString& folder);

} // namespace lianxia::platform
