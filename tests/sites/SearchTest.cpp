/*
 * Drives the main window's search edit, field combo and group lookup the way a user would. Each
 * test then checks the filter text set on ADOTable_sites, the names the grid shows, the kezengjia
 * value, the 筛选 marks stored in the file, or the sort text and title marker of the grid's first
 * column. The constructor adds sites to the file before each test calls open(). search() feeds a
 * field and text through the widgets, shown() reads the grid's first column for each record, and
 * filterText() renders the current filter for exact comparison.
 */
#include "MainWindowFixture.h"
#include "dbctrls/DBComboBox.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"

#include <QHeaderView>
#include <QPushButton>

using namespace lianxia;

namespace {

class SearchTest : public test::MainWindowTest {
protected:
    SearchTest()
    {
        // Group 1 gets a few more sites whose texts differ in where "abc" stands.
        file.addSite(QStringLiteral("abc 站"), QStringLiteral("x.example"), QStringLiteral("无"), 1);
        // The address holds ABC in upper case, yet the 网址 search for "abc" in the first test finds
        // it, so matching ignores letter case.
        file.addSite(QStringLiteral("网址站"), QStringLiteral("http://ABC.example"), QStringLiteral("无"), 1);
        file.addSite(QStringLiteral("内容站"), QStringLiteral("y.example"), QStringLiteral("说的是 abc"), 1);
        // This is the only added site in group 2; it matches by name and notes but drops out
        // whenever the group 工作 is chosen.
        file.addSite(QStringLiteral("别组 abc"), QStringLiteral("z.example"), QStringLiteral("abc"), 2);
        // A quote, a percent sign and an underscore let the second test check that these
        // characters are matched as typed rather than as wildcards or delimiters.
        file.addSite(QStringLiteral("引号站"), QStringLiteral("q.example"), QStringLiteral("It's 100%_done"), 1);
    }

    // Types a search text into the emptied search edit and presses Enter, as a user does.
    void search(const QString& field, const QString& text, Qt::KeyboardModifiers modifiers = {})
    {
        test::pickInCombo(window->DBComboBox_sszd, field);
        window->DBEdit_ssnr->setFocus();
        // Select-all followed by Delete empties the edit, so the typed text replaces an earlier
        // search instead of being appended to it.
        window->DBEdit_ssnr->selectAll();
        QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Delete);
        QTest::keyClicks(window->DBEdit_ssnr, text);
        // Enter runs the search, and the optional modifier is sent with that key press, as the
        // first test does with Shift.
        QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Return, modifiers);
    }

    QStringList shown()
    {
        QStringList names;
        // The table's record count bounds the rows read, and column 0 is the 网站 column, as its
        // title in the sort test shows.
        for (int row = 0; row < window->ADOTable_sites.recordCount(); ++row)
            names << window->DBGrid_bg->model()->index(row, 0).data().toString();
        return names;
    }

    // Filters are compared as rendered text, e.g. "网站 like %abc%", so the expectations spell out
    // the exact form, clause order included.
    QString filterText() const { return window->ADOTable_sites.filter().toText(); }
};

} // namespace

TEST_F(SearchTest, PlainSearchesNarrowTheViewAndAnEmptyTextRestoresIt)
{
    open();
    search(QStringLiteral("网站"), QStringLiteral("abc"));
    // A single like clause with no group part, so matches come from both groups: abc 站 from group
    // 1 and 别组 abc from group 2.
    EXPECT_EQ(filterText(), QStringLiteral("网站 like %abc%"));
    EXPECT_EQ(shown(), (QStringList { QStringLiteral("abc 站"), QStringLiteral("别组 abc") }));

    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    search(QStringLiteral("网址"), QStringLiteral("abc"), Qt::ShiftModifier);
    // Once 工作 is chosen, 分组='1' is joined in front of the like clause, and only 网址站 matches,
    // through its upper-case address.
    EXPECT_EQ(filterText(), QStringLiteral("分组='1' and 网址 like %abc%"));
    EXPECT_EQ(shown(), QStringList { QStringLiteral("网址站") });
    // kezengjia reads 0 while this search filter is active and 1 once the empty search below has
    // run.
    EXPECT_EQ(window->kezengjia, 0);

    // An empty text drops the like clause but keeps the group part.
    search(QStringLiteral("网址"), QString());
    EXPECT_EQ(filterText(), QStringLiteral("分组='1'"));
    EXPECT_EQ(window->kezengjia, 1);

    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("全部"));
    search(QStringLiteral("综合"), QStringLiteral("ABC"));
    // With 全部 chosen, the 综合 field ORs the same like clause over 网站, 网址 and 内容, keeping the text's
    // case as typed.
    EXPECT_EQ(filterText(), QStringLiteral("网站 like %ABC% or 网址 like %ABC% or 内容 like %ABC%"));
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(SearchTest, QuotesPercentAndUnderscoreAreSearchedForAsTyped)
{
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    // Each text combines a quote, percent or underscore that only 引号站 ("It's 100%_done") holds, so
    // the single match shows that none of them acted as a wildcard.
    for (const QString& text : { QStringLiteral("'s 1"), QStringLiteral("%_"), QStringLiteral("It's") }) {
        search(QStringLiteral("综合"), text);
        EXPECT_EQ(shown(), QStringList { QStringLiteral("引号站") }) << text.toStdString();
    }
    search(QStringLiteral("内容"), QStringLiteral("_"));
    EXPECT_EQ(shown(), QStringList { QStringLiteral("引号站") });
    // No message box was raised for any of these texts.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SearchTest, CombinedSearchInAGroupMarksItsMatchesInTheFile)
{
    file.connection().execute(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=1 WHERE "分组"=2)")); // old marks
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    search(QStringLiteral("综合"), QStringLiteral("abc"));
    // In a chosen group, the 综合 search filters on the stored 筛选 column instead of a like clause;
    // the old group-2 marks must be cleared, since only the three group-1 matches stay marked.
    EXPECT_EQ(filterText(), QStringLiteral("筛选=true"));
    EXPECT_EQ(shown(), (QStringList { QStringLiteral("abc 站"), QStringLiteral("网址站"), QStringLiteral("内容站") }));
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT group_concat("网站", '|') FROM "链匣" WHERE "筛选")")).toString(),
        QStringLiteral("abc 站|网址站|内容站"));
    // The first match becomes the current record after the search.
    EXPECT_EQ(window->ADOTable_sites.recNo(), 1);
}

TEST_F(SearchTest, TheCombinedViewFollowsEveryPost)
{
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    search(QStringLiteral("综合"), QStringLiteral("abc"));
    // The notes of the second match no longer hold the text: it leaves at the post, and the
    // site now at the same position becomes current.
    window->ADOTable_sites.next();
    window->DBMemo_sites->setFocus();
    window->DBMemo_sites->selectAll();
    QTest::keyClicks(window->DBMemo_sites, QStringLiteral("other.example"));
    QTest::keyClick(window->DBMemo_sites, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shown(), (QStringList { QStringLiteral("abc 站"), QStringLiteral("内容站") }));
    EXPECT_EQ(window->ADOTable_sites.recNo(), 2);
    EXPECT_EQ(window->ADOTable_sites.asString(QStringLiteral("网站")), QStringLiteral("内容站"));

    // A site moved to another group leaves too.
    test::pickInCombo(window->DBLookupComboBox_zhdfz, QStringLiteral("学习"));
    EXPECT_EQ(shown(), QStringList { QStringLiteral("abc 站") });

    // A search text changed without running the search counts at the next post.
    window->DBEdit_ssnr->setFocus();
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_End);
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Backspace);
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Backspace); // "a"
    window->DBMemo_nr->setFocus();
    QTest::keyClicks(window->DBMemo_nr, QStringLiteral("!"));
    QTest::keyClick(window->DBMemo_nr, Qt::Key_S, Qt::ControlModifier);
    // other.example contains "a", so 网址站 returns only if the shortened edit text, not the last run
    // search, was used when this other site was posted.
    EXPECT_TRUE(shown().contains(QStringLiteral("网址站")));
}

TEST_F(SearchTest, AClickInTheSearchEditSearchesWithTheTextItHolds)
{
    open();
    window->ADOTable_chshh.edit();
    // The 搜索内容 and 搜索字段 values of ADOTable_chshh stand behind the search edit and field combo, so
    // setting them replaces typing, and the click alone runs the search.
    window->ADOTable_chshh.setValue(QStringLiteral("搜索内容"), QStringLiteral("内容站"));
    window->ADOTable_chshh.setValue(QStringLiteral("搜索字段"), QStringLiteral("网站"));
    QTest::mouseClick(window->DBEdit_ssnr, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList { QStringLiteral("内容站") });
}

TEST_F(SearchTest, AFieldOutsideTheListIsReportedAndTheViewStays)
{
    open();
    window->ADOTable_chshh.edit();
    window->ADOTable_chshh.setValue(QStringLiteral("搜索字段"), QStringLiteral("别的"));
    window->ADOTable_chshh.setValue(QStringLiteral("搜索内容"), QStringLiteral("abc"));
    // 别的 is not among the combo's items, so the combo shows an empty text.
    EXPECT_EQ(window->DBComboBox_sszd->currentText(), QString());
    QTest::mouseClick(window->DBEdit_ssnr, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    // After the error box there is no filter at all, and kezengjia stays 0.
    EXPECT_TRUE(window->ADOTable_sites.filter().isNone());
    EXPECT_EQ(window->kezengjia, 0);
}

TEST_F(SearchTest, TitleClicksAlternateTheSortAndShowItsMarker)
{
    open();
    QHeaderView* header = window->DBGrid_bg->horizontalHeader();
    const auto clickTitle = [&] {
        // The click lands 10 pixels right of the first section's left edge and 5 down, so it hits
        // the 网站 title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 5));
    };
    const struct {
        const char* sort;
        const char* title;
    } steps[] = { { "网站 ASC", "网站 ▲" }, { "网站 DESC", "网站 ▼" }, { "网站 ASC", "网站 ▲" } };
    for (const auto& step : steps) {
        clickTitle();
        EXPECT_EQ(window->ADOTable_sites.sortText(), QString::fromUtf8(step.sort));
        EXPECT_EQ(window->DBGrid_bg->title(0), QString::fromUtf8(step.title));
    }
    // A sort the title does not know (the name alone) shows no marker; the next click sorts ascending.
    window->ADOTable_sites.setIndexFieldNames(QStringLiteral("网站"));
    window->shuaxin();
    EXPECT_EQ(window->DBGrid_bg->title(0), QStringLiteral("网站"));
    clickTitle();
    EXPECT_EQ(window->ADOTable_sites.sortText(), QStringLiteral("网站 ASC"));

    // The combined view keeps sort and marker through its recompute.
    clickTitle();
    // The click just before this made the sort descending, so the checks below expect 网站 DESC to
    // outlast the search and the post.
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    search(QStringLiteral("综合"), QStringLiteral("abc"));
    EXPECT_EQ(window->ADOTable_sites.sortText(), QStringLiteral("网站 DESC"));
    window->DBMemo_nr->setFocus();
    QTest::keyClicks(window->DBMemo_nr, QStringLiteral("."));
    QTest::keyClick(window->DBMemo_nr, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window->ADOTable_sites.sortText(), QStringLiteral("网站 DESC"));
    EXPECT_EQ(window->DBGrid_bg->title(0), QStringLiteral("网站 ▼"));
    // Descending: Latin after Han in the Chinese order, so "abc 站" first.
    EXPECT_EQ(shown(), (QStringList { QStringLiteral("abc 站"), QStringLiteral("网址站"), QStringLiteral("内容站") }));
}
