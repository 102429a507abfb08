/*
 * Tests sort texts. parseSortText turns a comma-separated list of names, each with an optional ASC
 * or DESC in either case, into SortKey values, and raises DataError when the text is malformed. On
 * an open 链匣, setSortText orders the rows by a Chinese collation and keeps the current row. A bad
 * text raises and leaves the old sort in place. The sort text is tied to setIndexFieldNames, which
 * uses semicolons and is the value a reopen applies.
 */
#include "TestSupport.h"
#include "data/DataError.h"
#include "data/SortSpec.h"
#include "data/Table.h"

#include <gtest/gtest.h>

using namespace lianxia;

TEST(SortSpec, ParsesKeysAndRejectsMalformedTexts)
{
    using data::SortKey;
    EXPECT_TRUE(data::parseSortText(QString()).empty());
    // The bool in SortKey is true for descending: a bare name or asc gives false, and DESC gives
    // true.
    EXPECT_EQ(
        data::parseSortText(QStringLiteral("网站")), (std::vector<SortKey> { { QStringLiteral("网站"), false } }));
    EXPECT_EQ(data::parseSortText(QStringLiteral("网站 DESC, 分组 asc")),
        (std::vector<SortKey> { { QStringLiteral("网站"), true }, { QStringLiteral("分组"), false } }));
    // The bad texts cover an unknown direction word, two direction words, and an empty key before,
    // after or between commas.
    for (const char* bad : { "网站 DOWN", "网站 ASC DESC", ",网站", "网站,", "网站 ASC,,分组" })
        EXPECT_THROW(data::parseSortText(QString::fromUtf8(bad)), data::DataError) << bad;
}

namespace {

// m_fixture is declared before m_sites, so the connection that m_sites binds to already exists
// when m_sites is built.
class SortOnSites : public ::testing::Test {
protected:
    void add(const char* name, int group = 1) { m_fixture.addSite(QString::fromUtf8(name), {}, {}, group); }

    // names reads 网站 through valueAt in view order, so the list follows the current sort and
    // filter.
    QStringList names()
    {
        QStringList result;
        for (int row = 0; row < m_sites.recordCount(); ++row)
            result << m_sites.valueAt(row, m_sites.columnIndex(QStringLiteral("网站"))).toString();
        return result;
    }

    test::DataFileFixture m_fixture;
    data::Table m_sites { m_fixture.connection(), QStringLiteral("链匣") };
};

} // namespace

TEST_F(SortOnSites, ChineseByPinyinLatinWithoutCaseNumbersAsNumbers)
{
    // item9 and item10 show numbers compared as numbers, and apple beside Apple shows Latin
    // letters compared without case.
    for (const char* name : { "中国", "apple", "阿里", "Banana", "item10", "item9", "北京", "Apple" })
        add(name);
    m_sites.open();
    m_sites.setSortText(QStringLiteral("网站 ASC"));
    // The Chinese collation puts Han characters first, in pinyin order; equal keys ("apple",
    // "Apple") keep the table's order.
    const QStringList ascending { QStringLiteral("阿里"), QStringLiteral("北京"), QStringLiteral("中国"),
        QStringLiteral("apple"), QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("item9"),
        QStringLiteral("item10") };
    EXPECT_EQ(names(), ascending);
    // Descending reverses the keys, but apple and Apple compare equal, so they keep table order
    // instead of swapping.
    m_sites.setSortText(QStringLiteral("网站 DESC"));
    EXPECT_EQ(names(),
        (QStringList { QStringLiteral("item10"), QStringLiteral("item9"), QStringLiteral("Banana"),
            QStringLiteral("apple"), QStringLiteral("Apple"), QStringLiteral("中国"), QStringLiteral("北京"),
            QStringLiteral("阿里") }));
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站 DESC"));
    // An empty sort text returns to table order, where 中国 was added first.
    m_sites.setSortText(QString());
    EXPECT_EQ(names().first(), QStringLiteral("中国"));
}

TEST_F(SortOnSites, KeepsTheCurrentRowAndSortsIntegersNumerically)
{
    add("b", 10);
    add("a", 9);
    add("c", 100);
    m_sites.open();
    // last makes c current, so the test can see that the current row survives the sort.
    m_sites.last();
    // The 分组 values 9, 10 and 100 sort as integers; compared as text, 10 and 100 would come before
    // 9.
    m_sites.setSortText(QStringLiteral("分组"));
    EXPECT_EQ(names(), (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
    EXPECT_EQ(m_sites.asString(QStringLiteral("网站")), QStringLiteral("c"));
}

TEST_F(SortOnSites, BadSortTextsRaiseAndKeepTheOldSort)
{
    add("b");
    add("a");
    m_sites.open();
    m_sites.setSortText(QStringLiteral("网站 ASC"));
    // The three calls raise for an unknown direction, an unknown column in the sort text and an
    // unknown column in the index field names; none of them changes the sort.
    EXPECT_THROW(m_sites.setSortText(QStringLiteral("网站 UP")), data::DataError);
    EXPECT_THROW(m_sites.setSortText(QStringLiteral("没有这列 ASC")), data::DataError);
    EXPECT_THROW(m_sites.setIndexFieldNames(QStringLiteral("没有这列")), data::DataError);
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站 ASC"));
    // indexFieldNames mirrors the sort text, so it still reads 网站 ASC.
    EXPECT_EQ(m_sites.indexFieldNames(), QStringLiteral("网站 ASC"));
    EXPECT_EQ(names(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
}

// The index field names mirror the sort text with ";" for ","; reopening applies the kept value.
TEST_F(SortOnSites, IndexFieldNamesAreTiedToTheSortTextAndSurviveAReopen)
{
    add("b");
    add("a");
    m_sites.setIndexFieldNames(QStringLiteral("网站 DESC")); // while closed: kept for the open
    m_sites.open();
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站 DESC"));
    EXPECT_EQ(names(), (QStringList { QStringLiteral("b"), QStringLiteral("a") }));

    // The conversion works both ways: a comma becomes a semicolon with its space kept, and a
    // semicolon becomes a comma.
    m_sites.setSortText(QStringLiteral("网站 ASC, 分组 DESC"));
    EXPECT_EQ(m_sites.indexFieldNames(), QStringLiteral("网站 ASC; 分组 DESC"));
    m_sites.setIndexFieldNames(QStringLiteral("网站;分组"));
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站,分组"));

    // Setting the sort text directly leaves the kept value alone until it is read.
    m_sites.setIndexFieldNames(QStringLiteral("网站 DESC"));
    m_sites.setSortText(QStringLiteral("网站 ASC"));
    m_sites.close();
    m_sites.open();
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站 DESC"));

    m_sites.setSortText(QStringLiteral("网站 ASC"));
    EXPECT_EQ(m_sites.indexFieldNames(), QStringLiteral("网站 ASC"));
    m_sites.close();
    m_sites.open();
    // Reading while open kept the value, so the reopen applies it.
    EXPECT_EQ(m_sites.sortText(), QStringLiteral("网站 ASC"));
}
