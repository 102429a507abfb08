/*
 * Maps a store error code to a text for the user: a known kind gets a plain explanation followed
 * by the engine's message in full-width brackets, and any other code gets the engine's message
 * alone.
 */
#include "data/SqliteError.h"

#include "data/Sqlite.h"

namespace lianxia::data {

QString sqliteErrorText(sqlite3* db, int code)
{
    // With a connection the text is its most recent error message, otherwise the generic text for
    // the code.
    const QString engine = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    QString meaning;
    // Only the low byte is compared, so extended codes count as their primary code:
    // SQLITE_IOERR_READ, 266, gives 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        meaning = QStringLiteral("数据文件打不开：密钥不对，或者它不是链匣的数据文件，或者已经损坏");
        break;
    case SQLITE_CORRUPT:
        meaning = QStringLiteral("数据文件已经损坏");
        break;
    case SQLITE_READONLY:
        meaning = QStringLiteral("数据文件是只读的，修改无法保存");
        break;
    case SQLITE_CANTOPEN:
        meaning = QStringLiteral("数据文件或它所在的文件夹无法打开");
        break;
    case SQLITE_FULL:
        meaning = QStringLiteral("磁盘已满，修改无法保存");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        meaning = QStringLiteral("数据文件正被其他程序使用，请稍后再试");
        break;
    case SQLITE_IOERR:
        meaning = QStringLiteral("读写数据文件时出错");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        meaning = QStringLiteral("没有访问数据文件的权限");
        break;
    default:
        return engine;
    }
    return meaning + QStringLiteral("（") + engine + QStringLiteral("）");
}

} // namespace lianxia::data
