#pragma once

#include <QByteArray>
#include <QString>

namespace lianxia::data {

// What a fresh data file holds besides its empty sites table.
struct FreshDataFile {
    QString userName = QStringLiteral("用户");
    QString passwordDigest; // the digest of the first password
};

// Writes a new data file with the four tables, their indexes and the fixed rows: the user row,
// the group "全部" with number 0, and a settings row equal to the main window as designed.
// Refuses to overwrite an existing file. The program itself never calls this; the data file tool
// and the tests do.
void createDataFile(const QString& path, const QByteArray& key, const FreshDataFile& content);

// The table definitions, as statements that create them.
QStringList schemaStatements();

} // namespace lianxia::data
