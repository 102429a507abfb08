/*
 * Tests data::Filter on its own, through the readable text from toText and through equality, and
 * then as Table::setFilter applies it to the 链匣 sites. The sites fixture adds names with quote,
 * percent, underscore, backslash and emoji characters, plus one row with no group. The tests check
 * literal case-insensitive substring matching, group numbers, rejecting an unknown column, where
 * the current row goes and what happens to pending edits. A last test checks that a filter set on
 * a closed table applies when it opens.
 */
#include "data/Filter.h"

#include "TestSupport.h"
#include "data/DataError.h"
#include "data/Table.h"

#include <gtest/gtest.h>

using namespace lianxia;
using data::Filter;

TEST(Filter, RendersTheReadableTexts)
{
    const QString t = QStringLiteral("abc");
    const struct {
        Filter filter;
        const char* text;
    } cases[] = {
        { Filter(), "" },
        { Filter::equals(QStringLiteral("分组"), 0), "分组='0'" },
        { Filter::equals(QStringLiteral("分组"), -3), "分组='-3'" },
        { Filter::isTrue(QStringLiteral("筛选")), "筛选=true" },
        { Filter::notEquals(QStringLiteral("分组"), QStringLiteral("全部")), "分组<>'全部'" },
        { Filter::allOf({ Filter::equals(QStringLiteral("分组"), 3), Filter::contains(QStringLiteral("网址"), t) }),
            "分组='3' and 网址 like %abc%" },
        { Filter::anyOf({ Filter::contains(QStringLiteral("网站"), t), Filter::contains(QStringLiteral("网址"), t),
              Filter::contains(QStringLiteral("内容"), t) }),
            "网站 like %abc% or 网址 like %abc% or 内容 like %abc%" },
        { Filter::contains(QString(), t), " like %abc%" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter.toText(), QString::fromUtf8(c.text));
}

TEST(Filter, EqualWhenTheSameValue)
{
    // Equality compares the values, and for text it is case-sensitive even though matching is not.
    EXPECT_EQ(Filter::equals(QStringLiteral("分组"), 3), Filter::equals(QStringLiteral("分组"), 3));
    EXPECT_NE(Filter::equals(QStringLiteral("分组"), 3), Filter::equals(QStringLiteral("分组"), 4));
    EXPECT_NE(Filter::contains(QStringLiteral("网站"), QStringLiteral("a")),
        Filter::contains(QStringLiteral("网站"), QStringLiteral("A")));
    EXPECT_NE(Filter(), Filter::isTrue(QStringLiteral("筛选")));
}

namespace {

class FilterOnSites : public ::testing::Test {
protected:
    void SetUp() override
    {
        // name, address, notes, group
        m_fixture.addSite(QStringLiteral("百度"), QStringLiteral("www.baidu.com"), QStringLiteral("搜索"), 1);
        // The quote, percent, underscore, backslash and emoji test that typed text is matched
        // literally and not as wildcards or quoting.
        m_fixture.addSite(QStringLiteral("It's 50% off"), QStringLiteral("shop.example"), QStringLiteral("a_b"), 2);
        m_fixture.addSite(QStringLiteral("Back\\slash"), QStringLiteral("x.example"), QStringLiteral("😀 smile"), 2);
        m_fixture.addSite(QStringLiteral("GitHub"), QStringLiteral("github.com"), QStringLiteral("CODE"), 0);
        // Inserted without a group, so its 分组 is empty; it is the fifth row.
        m_fixture.connection().execute(QStringLiteral(R"(INSERT INTO "链匣" ("网站") VALUES ('无分组'))"));
        m_sites.open();
    }

    QStringList shownNames()
    {
        QStringList names;
        for (int row = 0; row < m_sites.recordCount(); ++row)
            names << m_sites.valueAt(row, m_sites.columnIndex(QStringLiteral("网站"))).toString();
        return names;
    }

    test::DataFileFixture m_fixture;
    // Declared after m_fixture so the fixture and its connection exist when the table is built.
    data::Table m_sites { m_fixture.connection(), QStringLiteral("链匣") };
};

} // namespace

TEST_F(FilterOnSites, TypedTextIsALiteralCaseInsensitiveSubstring)
{
    const struct {
        const char* column;
        const char* text;
        QStringList names;
    } cases[] = {
        { "网站", "'", { QStringLiteral("It's 50% off") } },
        { "网站", "%", { QStringLiteral("It's 50% off") } },
        { "内容", "_", { QStringLiteral("It's 50% off") } },
        { "网站", "\\", { QStringLiteral("Back\\slash") } },
        { "内容", "😀", { QStringLiteral("Back\\slash") } },
        { "网站", "github", { QStringLiteral("GitHub") } },
        { "内容", "code", { QStringLiteral("GitHub") } },
        { "网址", "BAIDU", { QStringLiteral("百度") } },
        { "网站", "%'%", {} },
    };
    for (const auto& c : cases) {
        m_sites.setFilter(Filter::contains(QString::fromUtf8(c.column), QString::fromUtf8(c.text)));
        EXPECT_EQ(shownNames(), c.names) << c.column << " " << c.text;
    }
}

TEST_F(FilterOnSites, GroupNumberSelectsItsSitesAndNeverTheGrouplessOnes)
{
    // Group 2 has two sites and group 0 only GitHub, not the groupless row; an empty filter shows
    // all five.
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 2));
    EXPECT_EQ(shownNames(), (QStringList { QStringLiteral("It's 50% off"), QStringLiteral("Back\\slash") }));
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 0));
    EXPECT_EQ(shownNames(), QStringList { QStringLiteral("GitHub") });
    m_sites.setFilter({});
    EXPECT_EQ(m_sites.recordCount(), 5);
}

TEST_F(FilterOnSites, UnknownColumnRaisesAndKeepsTheOldFilterAndRow)
{
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 2));
    // next moves to the second of the two group-2 rows, which recNo reports as 2.
    m_sites.next();
    try {
        m_sites.setFilter(Filter::allOf(
            { Filter::equals(QStringLiteral("分组"), 2), Filter::contains(QString(), QStringLiteral("a")) }));
        FAIL() << "an unknown column was accepted";
    } catch (const data::DataError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("链匣")));
    }
    // The rejected filter leaves the old filter and the current row in place.
    EXPECT_EQ(m_sites.filter(), Filter::equals(QStringLiteral("分组"), 2));
    EXPECT_EQ(m_sites.recNo(), 2);
}

TEST_F(FilterOnSites, SameFilterAgainKeepsTheCurrentRowANewOneGoesToTheFirst)
{
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 2));
    m_sites.next();
    // The same filter again keeps row 2; a different filter goes to row 1.
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 2));
    EXPECT_EQ(m_sites.recNo(), 2);
    m_sites.setFilter(Filter::contains(QStringLiteral("网站"), QStringLiteral("a")));
    EXPECT_EQ(m_sites.recNo(), 1);
}

TEST_F(FilterOnSites, ANewFilterPostsAChangedRowAndDropsAnUntouchedNewOne)
{
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 1));
    m_sites.edit();
    m_sites.setValue(QStringLiteral("内容"), QStringLiteral("改过"));
    // The new filter posts the changed row first, so the file holds the new content.
    m_sites.setFilter({});
    EXPECT_EQ(m_fixture.fileValue(QStringLiteral(R"(SELECT "内容" FROM "链匣" WHERE "网站"='百度')")).toString(),
        QStringLiteral("改过"));

    // An appended row left untouched is dropped: the file still has five rows and the table is
    // back in Browse.
    m_sites.append();
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 1));
    EXPECT_EQ(m_fixture.fileCount(QStringLiteral("链匣")), 5);
    EXPECT_EQ(m_sites.state(), data::Table::State::Browse);
}

TEST_F(FilterOnSites, APostedRowThatNoLongerMatchesStaysUntilTheFilterIsApplied)
{
    m_sites.setFilter(Filter::equals(QStringLiteral("分组"), 2));
    m_sites.edit();
    m_sites.setValue(QStringLiteral("分组"), 1);
    m_sites.post();
    // The posted row, now in group 1, stays in the result with the cursor on it until the filter
    // is applied again by reopening.
    EXPECT_EQ(m_sites.recordCount(), 2);
    EXPECT_EQ(m_sites.recNo(), 1);
    m_sites.close();
    m_sites.open(); // the filter stays with the component
    EXPECT_EQ(shownNames(), QStringList { QStringLiteral("Back\\slash") });
}

TEST(FilterStanding, AStandingFilterSetWhileClosedAppliesAtOpen)
{
    test::DataFileFixture fixture;
    fixture.addGroup(1, QStringLiteral("工作"));
    data::Table groups(fixture.connection(), QStringLiteral("分组"));
    // Set while closed, the filter applies at open and hides the 全部 row, leaving the one added
    // group.
    groups.setFilter(Filter::notEquals(QStringLiteral("分组"), QStringLiteral("全部")));
    groups.open();
    ASSERT_EQ(groups.recordCount(), 1);
    EXPECT_EQ(groups.asString(QStringLiteral("分组")), QStringLiteral("工作"));
}
