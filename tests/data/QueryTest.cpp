/*
 * Checks data::Query against 链匣. A marking UPDATE that uses lx_contains must mark exactly the rows
 * that Filter::contains shows. execute must raise DataError when no connection is set or the table
 * is unknown. rereadBooleanColumn after marking statements must give the same rows as a full close
 * and open.
 */
#include "data/Query.h"

#include "TestSupport.h"
#include "data/DataError.h"
#include "data/Table.h"

#include <gtest/gtest.h>

using namespace lianxia;

// The marking of the combined search and the view filters must agree on every text.
TEST(Query, SqlContainsAgreesWithTheFilterOnOddTexts)
{
    test::DataFileFixture fixture;
    const QStringList names { QStringLiteral("It's 100%"), QStringLiteral("a_b"), QStringLiteral("C:\\path"),
        QStringLiteral("ABC"), QStringLiteral("emoji 😀!"), QStringLiteral("全角ＡＢＣ"), QStringLiteral("plain") };
    for (const QString& name : names)
        fixture.addSite(name, {}, {}, 1);
    fixture.addSite({}, {}, {}, 1); // a NULL name matches nothing

    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    data::Query query;
    query.setConnection(&fixture.connection());
    for (const QString& needle : { QStringLiteral("'"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("\\"),
             QStringLiteral("abc"), QStringLiteral("😀"), QStringLiteral("ｂ"), QStringLiteral("") }) {
        query.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选" = lx_contains("网站", ?1))"));
        query.execute({ needle });
        // Reopening makes the table read the marks the UPDATE just wrote, so the isTrue count is
        // the number of rows lx_contains marked.
        sites.close();
        sites.open();
        sites.setFilter(data::Filter::isTrue(QStringLiteral("筛选")));
        const int marked = sites.recordCount();
        // The same needle used as a view filter must give that same count; the needle is streamed
        // with the failure so a mismatch names it.
        sites.setFilter(data::Filter::contains(QStringLiteral("网站"), needle));
        EXPECT_EQ(sites.recordCount(), marked) << needle.toStdString();
        sites.setFilter({});
    }
}

TEST(Query, NeedsAConnectionAndReportsBadStatements)
{
    data::Query query;
    query.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=0)"));
    // With no connection set, execute raises DataError instead of running the statement.
    EXPECT_THROW(query.execute(), data::DataError);
    test::DataFileFixture fixture;
    query.setConnection(&fixture.connection());
    // The fixture starts with an empty 链匣, and execute returns 0 here.
    EXPECT_EQ(query.execute(), 0);
    query.setSql(QStringLiteral(R"(UPDATE "没有" SET x=1)"));
    EXPECT_THROW(query.execute(), data::DataError);
}

// Re-reading only the marks after the marking statements shows what a full reopen shows.
TEST(Query, RereadingTheMarksMatchesAFullReopen)
{
    test::DataFileFixture fixture;
    for (int i = 0; i < 40; ++i)
        fixture.addSite(
            QStringLiteral("站%1").arg(i), {}, i % 3 ? QStringLiteral("abc") : QStringLiteral("xyz"), i % 4);
    fixture.connection().execute(QStringLiteral(R"(INSERT INTO "链匣" ("网站") VALUES ('无标记'))"));
    data::Table reread(fixture.connection(), QStringLiteral("链匣"));
    data::Table reopened(fixture.connection(), QStringLiteral("链匣"));
    // Both tables get the same kept sort and filter before they open, so they start with the same
    // view.
    for (data::Table* table : { &reread, &reopened }) {
        table->setIndexFieldNames(QStringLiteral("网站 DESC"));
        table->setFilter(data::Filter::isTrue(QStringLiteral("筛选")));
        table->open();
    }
    reread.setSortText(QStringLiteral("网站 ASC")); // not kept: the reread goes back to the kept sort
    data::Query query;
    query.setConnection(&fixture.connection());
    for (const int group : { 1, 2, 3 }) {
        // Each round first clears every mark, then marks the rows of one group, binding the group
        // to ?1 and the text ABC to ?2.
        query.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=0 WHERE "筛选")"));
        query.execute();
        query.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=1 WHERE "分组"=?1 AND lx_contains("内容", ?2))"));
        query.execute({ group, QStringLiteral("ABC") });
        // reread loads only the changed 筛选 values, while reopened is closed and opened to serve as
        // the reference.
        reread.rereadBooleanColumn(QStringLiteral("筛选"));
        reopened.close();
        reopened.open();
        ASSERT_EQ(reread.recordCount(), reopened.recordCount());
        for (int row = 0; row < reread.recordCount(); ++row)
            EXPECT_EQ(reread.valueAt(row, 0), reopened.valueAt(row, 0)) << "group " << group << " row " << row;
        // After the reread the first row is current and the sort is the kept 网站 DESC, not the ASC
        // set earlier.
        EXPECT_EQ(reread.recNo(), 1);
        EXPECT_EQ(reread.sortText(), QStringLiteral("网站 DESC"));
    }
    // Rereading 网站, a text column, raises DataError.
    EXPECT_THROW(reread.rereadBooleanColumn(QStringLiteral("网站")), data::DataError);
}
