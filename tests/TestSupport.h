#pragma once

#include "data/Connection.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace lianxia::test {

// The key used by every test data file.
QByteArray testKey();

// A temporary folder with a fresh data file in it, and a connection to it.
class DataFileFixture {
public:
    explicit DataFileFixture(const QString& passwordDigest = {});
    const QString& path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    data::Connection& connection() { return *m_connection; }

    // Adds a site straight into the file (for setting up a case, not for testing posts).
    void addSite(const QString& name, const QString& address, const QString& notes, int group);
    void addGroup(int number, const QString& name);
    // Reads one value straight from the file through a connection of its own.
    QVariant fileValue(const QString& sql, const QVariantList& parameters = {}) const;
    qint64 fileCount(const QString& table) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<data::Connection> m_connection;
};

} // namespace lianxia::test
