#include "platform/DataFilePath.h"

#include <QCoreApplication>
#include <QFile>

namespace lianxia::platform {

QString replacedLastThreeBytes(const QString& executablePath, QByteArrayView suffix)
{
    // Bytes, not characters: a path that ends in a multi-byte character loses part of it.
    QByteArray bytes = QFile::encodeName(executablePath);
    bytes.chop(3);
    bytes.append(suffix);
    return QFile::decodeName(bytes);
}

QString dataFilePath(const QString& executablePath)
{
    return replacedLastThreeBytes(executablePath, "dat");
}

QString compactionTemporaryPath(const QString& executablePath)
{
    return replacedLastThreeBytes(executablePath, "da_");
}

QString dataFilePath()
{
    return dataFilePath(QCoreApplication::applicationFilePath());
}

QString compactionTemporaryPath()
{
    return compactionTemporaryPath(QCoreApplication::applicationFilePath());
}

} // namespace lianxia::platform
