#include "data/DataFileFactory.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"
#include "data/Statement.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace lianxia::data {

QStringList schemaStatements()
{
    // Every table has a row key of its own that the program never shows; rows are read in key
    // order, so a group added last comes last. No named column carries a uniqueness rule, and
    // every one may be NULL.
    return {
        QStringLiteral(R"(CREATE TABLE "用户表" ("id" INTEGER PRIMARY KEY, "用户" TEXT, "密码" TEXT))"),
        QStringLiteral(R"(CREATE TABLE "初始化" ("id" INTEGER PRIMARY KEY, "分组" INTEGER, "搜索字段" TEXT,)"
                       R"( "搜索内容" TEXT, "索引" TEXT, "指针" INTEGER, "Left" INTEGER, "Top" INTEGER,)"
                       R"( "W" INTEGER, "H" INTEGER, "最前面" BOOLEAN, "自动换行" BOOLEAN, "Charset" INTEGER,)"
                       R"( "Color" INTEGER, "Height" INTEGER, "Name" TEXT, "Size" INTEGER, "Pitch" TEXT,)"
                       R"( "fsBold" TEXT, "fsItalic" TEXT, "fsUnderline" TEXT, "fsStrikeout" TEXT))"),
        QStringLiteral(R"(CREATE TABLE "分组" ("id" INTEGER PRIMARY KEY, "fz" INTEGER, "分组" TEXT))"),
        QStringLiteral(R"(CREATE TABLE "链匣" ("id" INTEGER PRIMARY KEY, "网站" TEXT, "网址" TEXT, "内容" TEXT,)"
                       R"( "分组" INTEGER, "筛选" BOOLEAN))"),
        // The group view and the combined search read one group's sites through this index.
        QStringLiteral(R"(CREATE INDEX "链匣_分组" ON "链匣" ("分组"))"),
        // Clearing the marks of the last combined search touches only the marked rows.
        QStringLiteral(R"(CREATE INDEX "链匣_筛选" ON "链匣" ("筛选") WHERE "筛选")"),
    };
}

void createDataFile(const QString& path, const QByteArray& key, const FreshDataFile& content)
{
    if (QFileInfo::exists(path))
        throw DataError(QStringLiteral("文件“%1”已经存在，不会覆盖它").arg(path));

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(
        QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const auto fail = [&](const QString& message) {
        sqlite3_close(db);
        QFile::remove(path);
        throw DataError(message);
    };
    if (rc != SQLITE_OK)
        fail(sqliteErrorText(db, rc));
    try {
        Connection::applyKey(db, key);
        const auto run = [db](const QString& sql, const QVariantList& values = {}) {
            Statement statement(db, sql);
            for (int i = 0; i < values.size(); ++i)
                statement.bind(i + 1, values.at(i));
            statement.run();
        };
        run(QStringLiteral("BEGIN"));
        for (const QString& statement : schemaStatements())
            run(statement);
        run(QStringLiteral(R"(INSERT INTO "用户表" ("用户","密码") VALUES (?1,?2))"),
            { content.userName, content.passwordDigest });
        run(QStringLiteral(R"(INSERT INTO "分组" ("fz","分组") VALUES (0,'全部'))"));
        run(QStringLiteral(
            R"(INSERT INTO "初始化" ("分组","搜索字段","搜索内容","索引","指针","Left","Top","W","H",)"
            R"("最前面","自动换行","Charset","Color","Height","Name","Size","Pitch",)"
            R"("fsBold","fsItalic","fsUnderline","fsStrikeout"))"
            R"( VALUES (0,'综合','','',0,192,108,878,612,0,1,134,0,-14,'宋体',11,'fpDefault','','','',''))"));
        run(QStringLiteral("COMMIT"));
    } catch (const DataError& error) {
        fail(error.message());
    }
    sqlite3_close(db);
}

} // namespace lianxia::data
