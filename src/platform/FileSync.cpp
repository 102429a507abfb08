/*
 * Opens a path with open(2) and flushes it with fsync(2): the data and size of a file, or the
 * entries of a folder. syncFileSystemOf calls syncfs(2) on the file system that holds a folder.
 * Each descriptor is closed before returning.
 */
#include "platform/FileSync.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace lianxia::platform {
namespace {

bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The result is taken before close, so a failed flush is reported whatever close does.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool syncFile(const QString& path)
{
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const QString& folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

void syncFileSystemOf(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

} // namespace lianxia::platform
