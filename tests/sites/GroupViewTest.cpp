/*
 * Tests how the main window filters its sites by the group picked in DBLookupComboBox_fz, and how
 * adding, deleting, moving and editing sites behave in those views. Each test runs on the
 * fixture's three sites: 甲站 and 丙站 in group 1, 乙站 in group 2. The grid's contents are read through
 * shownSites. Results are checked in the data file with stored and fileCount, because what a
 * widget displays does not show whether a change was posted.
 */
#include "MainWindowFixture.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"

#include <QPushButton>

using namespace lianxia;
using test::MainWindowTest;

namespace {

QStringList shownSites(sites::TForm_sites& window)
{
    // Lists the first grid column for each row up to ADOTable_sites.recordCount, so the names
    // follow the current view's filter and order.
    QStringList names;
    for (int row = 0; row < window.ADOTable_sites.recordCount(); ++row)
        names << window.DBGrid_bg->model()->index(row, 0).data().toString();
    return names;
}

} // namespace

TEST_F(MainWindowTest, PickingAGroupShowsItsSitesAndAllShowsEverySite)
{
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    EXPECT_EQ(shownSites(*window), (QStringList { QStringLiteral("甲站"), QStringLiteral("丙站") }));
    // The filter compares the group number as text, here 1 for 工作.
    EXPECT_EQ(window->ADOTable_sites.filter().toText(), QStringLiteral("分组='1'"));
    EXPECT_EQ(window->kezengjia, 1);

    // The same group again keeps the current row.
    window->ADOTable_sites.next();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    // recNo stays 2: picking the group already shown keeps the row that next() moved to.
    EXPECT_EQ(window->ADOTable_sites.recNo(), 2);

    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("全部"));
    EXPECT_EQ(shownSites(*window).size(), 3);
    // 全部 clears the filter altogether rather than filtering on a number.
    EXPECT_TRUE(window->ADOTable_sites.filter().isNone());
    // The chosen group is stored with the next post of the settings.
    window->ADOTable_chshh.post();
    // 0 is the group number of 全部 in the fixture's file; the next test has to move it off 0 before
    // it can use 0 for another group.
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "分组" FROM "初始化")")).toInt(), 0);
}

TEST_F(MainWindowTest, GroupNumberZeroIsAGroupLikeAnyOther)
{
    // Moves 全部 to 9, in the group table and in the stored choice alike, so number 0 is free for an
    // ordinary group.
    file.connection().execute(QStringLiteral(R"(UPDATE "分组" SET "fz"=9 WHERE "分组"='全部')"));
    file.connection().execute(QStringLiteral(R"(UPDATE "初始化" SET "分组"=9)"));
    file.addGroup(0, QStringLiteral("零"));
    file.addSite(QStringLiteral("零站"), {}, {}, 0);
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("零"));
    // 0 is put into the filter like any other group number.
    EXPECT_EQ(window->ADOTable_sites.filter().toText(), QStringLiteral("分组='0'"));
    EXPECT_EQ(shownSites(*window), QStringList { QStringLiteral("零站") });
}

TEST_F(MainWindowTest, AddAddsANamedSiteToTheChosenGroupOnlyInAPlainGroupView)
{
    open();
    QTest::mouseClick(window->Button_zj, Qt::LeftButton); // all groups: nothing
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 3);

    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("学习"));
    // In the plain 学习 view, Add makes a site named "网站" in group 2, checked in the file and as the
    // current row.
    QTest::mouseClick(window->Button_zj, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "网站"='网站' AND "分组"=2)")).toInt(), 1);
    EXPECT_EQ(window->ADOTable_sites.asString(QStringLiteral("网站")), QStringLiteral("网站"));
    // Afterwards focus is in the grid and the new row is already posted, not left in insert state.
    EXPECT_TRUE(window->DBGrid_bg->hasFocus());
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Browse);

    // After a search with a text, adding waits until the group view is back.
    QTest::mouseClick(window->DBEdit_ssnr, Qt::LeftButton);
    // Searches for "x" with Return before clicking Add again.
    QTest::keyClicks(window->DBEdit_ssnr, QStringLiteral("x"));
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Return);
    QTest::mouseClick(window->Button_zj, Qt::LeftButton);
    // Still four rows: only the site added in 学习 exists, so the click after the search added
    // nothing.
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 4);
}

TEST_F(MainWindowTest, DeleteRemovesTheCurrentSiteWithoutAQuestion)
{
    open();
    // Deletes the first site at once; the notes then show the next site, 乙站.
    QTest::mouseClick(window->Button_shch, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 2);
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("乙的内容"));
    // Two more deletes empty the table.
    QTest::mouseClick(window->Button_shch, Qt::LeftButton);
    QTest::mouseClick(window->Button_shch, Qt::LeftButton);
    QTest::mouseClick(window->Button_shch, Qt::LeftButton); // an empty view: nothing
    // The fourth delete on an empty view neither fails nor shows a box.
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, MovingASiteToAnotherGroupStoresItAtOnce)
{
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    // The "move to" combo lists the groups but not 全部.
    EXPECT_EQ(window->DBLookupComboBox_zhdfz->findText(QStringLiteral("全部")), -1);
    test::pickInCombo(window->DBLookupComboBox_zhdfz, QStringLiteral("学习"));
    // 甲站, the current site in the 工作 view, is in group 2 in the file straight away, without a
    // separate save.
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "分组" FROM "链匣" WHERE "网站"='甲站')")).toInt(), 2);
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Browse);

    // With no site in the view there is nothing to move, and no row is made.
    window->ADOTable_sites.setFilter(data::Filter::equals(QStringLiteral("分组"), 5));
    test::pickInCombo(window->DBLookupComboBox_zhdfz, QStringLiteral("工作"));
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The empty view is reported, and the table is left in Browse with no row created.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("没有可以移动的网站!"));
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Browse);
}

TEST_F(MainWindowTest, LeavingTheGridStoresWhatWasTypedInIt)
{
    open();
    window->DBGrid_bg->setFocus();
    // Typing "Z" in the focused grid edits a site name.
    test::typeText(QStringLiteral("Z"));
    // Clicking into the notes leaves the grid, and that alone posts the edit to the file.
    QTest::mouseClick(window->DBMemo_nr->viewport(), Qt::LeftButton);
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Browse);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "网站"='Z')")).toInt(), 1);
}

TEST_F(MainWindowTest, DoubleClicksSelectTheWholeNotesOrSearchText)
{
    open();
    test::doubleClick(window->DBMemo_nr->viewport());
    // A double click in the notes selects their whole text, not just the word under the pointer.
    EXPECT_EQ(window->DBMemo_nr->textCursor().selectedText(), QStringLiteral("甲的内容"));

    window->ADOTable_chshh.edit();
    // The search text is a field of ADOTable_chshh; setting it there is what DBEdit_ssnr then
    // shows.
    window->ADOTable_chshh.setValue(QStringLiteral("搜索内容"), QStringLiteral("two words"));
    test::doubleClick(window->DBEdit_ssnr);
    // Both words are selected, not only the one under the pointer.
    EXPECT_EQ(window->DBEdit_ssnr->selectedText(), QStringLiteral("two words"));
}
