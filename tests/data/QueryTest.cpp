#include "TestSupport.h"
#include "data/DataError.h"
#include "data/Query.h"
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
        sites.close();
        sites.open();
        sites.setFilter(data::Filter::isTrue(QStringLiteral("筛选")));
        const int marked = sites.recordCount();
        sites.setFilter(data::Filter::contains(QStringLiteral("网站"), needle));
        EXPECT_EQ(sites.recordCount(), marked) << needle.toStdString();
        sites.setFilter({});
    }
}

TEST(Query, NeedsAConnectionAndReportsBadStatements)
{
    data::Query query;
    query.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=0)"));
    EXPECT_THROW(query.execute(), data::DataError);
    test::DataFileFixture fixture;
    query.setConnection(&fixture.connection());
    EXPECT_EQ(query.execute(), 0);
    query.setSql(QStringLiteral(R"(UPDATE "没有" SET x=1)"));
    EXPECT_THROW(query.execute(), data::DataError);
}
