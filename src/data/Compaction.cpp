#include "data/Compaction.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"
#include "data/Statement.h"
#include "platform/FileSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lianxia::data {
namespace {

// The four tables whose rows the check counts.
const std::array<QString, 4> kTables { QStringLiteral("用户表"), QStringLiteral("初始化"), QStringLiteral("分组"),
    QStringLiteral("链匣") };

// Files the store keeps beside a database while it writes it; one left by a run that died
// would be played back into a new copy of the same name.
const std::array<QString, 3> kSideFiles { QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm") };

void exec(sqlite3* db, const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DataError(sqliteErrorText(db, rc));
}

std::array<qint64, 4> rowCounts(sqlite3* db)
{
    std::array<qint64, 4> counts {};
    for (size_t i = 0; i < kTables.size(); ++i) {
        Statement count(db, QStringLiteral(R"(SELECT count(*) FROM main."%1")").arg(kTables[i]));
        counts[i] = count.step() ? count.int64(0) : 0;
    }
    return counts;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Attaches the new file under the name "compacted", keyed like the data file. The key is bound,
// never written into the statement's text.
void attachCopy(sqlite3* db, const QString& path, const QByteArray& key)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS compacted KEY ?2;", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray name = QFile::encodeName(path);
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        throw DataError(sqliteErrorText(db, rc));
}

} // namespace

Compaction::Compaction(QString dataPath, QString temporaryPath, QByteArray key)
    : m_dataPath(std::move(dataPath))
    , m_temporaryPath(std::move(temporaryPath))
    , m_key(std::move(key))
{
}

void Compaction::enter(Step step) const
{
    if (m_beforeStep)
        m_beforeStep(step);
}

void Compaction::run()
{
    try {
        enter(Step::RemoveLeftover);
        removeTemporary();
        enter(Step::Export);
        const RowCounts counts = exportCopy();
        enter(Step::Check);
        check(counts);
        enter(Step::MakeDurable);
        makeDurable();
        enter(Step::Replace);
        replace();
    } catch (...) {
        // The data file has not been touched; only the copy has to go.
        try {
            removeTemporary();
        } catch (const DataError&) {
            // What went wrong first is what the user needs to see.
        }
        throw;
    }
}

void Compaction::removeTemporary() const
{
    for (const QString& suffix : kSideFiles)
        QFile::remove(m_temporaryPath + suffix);
    // Only a file is removed: a folder of that name is the user's and is reported instead.
    const QFileInfo leftover(m_temporaryPath);
    if ((leftover.exists() || leftover.isSymLink()) && !QFile::remove(m_temporaryPath))
        throw DataError(QStringLiteral("无法删除压缩用的临时文件“%1”").arg(native(m_temporaryPath)));
}

Compaction::RowCounts Compaction::exportCopy() const
{
    Connection source;
    // Read and write: the new file is attached to this connection and inherits its mode. Reading
    // alone writes nothing into the data file.
    source.open(m_dataPath, m_key);
    sqlite3* db = source.handle();
    // The connection may not create files, and the database it attaches inherits that; an empty
    // file is an empty database to the store.
    QFile copy(m_temporaryPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DataError(
            QStringLiteral("无法创建压缩用的临时文件“%1”（%2）").arg(native(m_temporaryPath), copy.errorString()));
    copy.close();
    attachCopy(db, m_temporaryPath, m_key);
    // The copy is thrown away whenever something fails, so it needs no journal and no syncs of its
    // own; the whole file is flushed once it has been checked.
    exec(db, "PRAGMA compacted.cipher_page_size = 4096;");
    exec(db, "PRAGMA compacted.journal_mode = OFF;");
    exec(db, "PRAGMA compacted.synchronous = OFF;");
    // One read transaction: the counts and the copy see the same rows.
    exec(db, "BEGIN;");
    const RowCounts counts = rowCounts(db);
    exec(db, "SELECT sqlcipher_export('compacted');");
    exec(db, "COMMIT;");
    exec(db, "DETACH DATABASE compacted;");
    return counts;
}

void Compaction::check(const RowCounts& expected) const
{
    Connection copy;
    copy.open(m_temporaryPath, m_key, Connection::Access::ReadOnly);
    // Every page is read once, so each one's authentication code is checked as well as the
    // structure; the counts alone might be read from an index.
    Statement quickCheck(copy.handle(), QStringLiteral("PRAGMA quick_check"));
    if (!quickCheck.step() || quickCheck.text(0) != QLatin1String("ok"))
        throw DataError(QStringLiteral("压缩后的数据文件没有通过完整性检查。数据文件没有改动"));
    const RowCounts found = rowCounts(copy.handle());
    for (size_t i = 0; i < kTables.size(); ++i) {
        if (found[i] != expected[i])
            throw DataError(QStringLiteral("压缩后的数据文件不完整：表“%1”有 %2 行，原来有 %3 行。数据文件没有改动")
                                .arg(kTables[i])
                                .arg(found[i])
                                .arg(expected[i]));
    }
}

void Compaction::makeDurable() const
{
    QFile::setPermissions(m_temporaryPath, QFile::permissions(m_dataPath));
    if (!platform::syncFile(m_temporaryPath) || !platform::syncFolder(QFileInfo(m_temporaryPath).path()))
        throw DataError(QStringLiteral("压缩后的数据文件无法写入磁盘“%1”").arg(native(m_temporaryPath)));
}

void Compaction::replace() const
{
    // rename() replaces the data file in one step; deleting it first would leave no data file at
    // all if the program died in between.
    if (std::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_dataPath).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        throw DataError(QStringLiteral("无法用压缩后的文件替换数据文件“%1”（%2）").arg(native(m_dataPath), reason));
    }
    // The new name is in place; should this flush fail, a crash could at worst bring back the
    // old, complete data file.
    platform::syncFolder(QFileInfo(m_dataPath).path());
}

} // namespace lianxia::data
