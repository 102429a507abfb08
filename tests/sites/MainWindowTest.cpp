/*
 * Tests the main window on the fixture's data file. It checks the text, tool tip and tab order of
 * each control, the geometry applied on resize and the minimum size, and how browsing the grid
 * moves both memos. It also covers the Ctrl+S and Ctrl+A shortcuts, the group a row inserted in a
 * filtered grid gets, and how errors from the file are reported. Most tests drive the window with
 * QTest input, then check widget state, the table state and values read straight from the file.
 * The last test builds the window without the fixture to check that a missing data file throws
 * DataError and creates no file.
 */
#include "MainWindowFixture.h"
#include "data/DataError.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace lianxia;
using test::MainWindowTest;

namespace {

QPoint cellCentre(dbctrls::DBGrid* grid, int row)
{
    // The centre of the first column's cell in the given row, where a click selects that row.
    return grid->visualRect(grid->model()->index(row, 0)).center();
}

} // namespace

TEST_F(MainWindowTest, ShowsItsControlsWithTheirTextsHintsAndTabOrder)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("链匣"));
    // Object name, expected text and tool tip of each control; an empty hint means the control has
    // no tool tip.
    const struct {
        const char* name;
        const char* text;
        const char* hint;
    } controls[] = {
        { "Label_fz", "分组", "" },
        { "Button_zj", "增加", "" },
        { "Button_shch", "删除", "" },
        { "Button_bc", "保存", "" },
        { "CheckBox_hh", "自动换行", "自动换行" },
        { "CheckBox_qm", "最前面", "窗口保持最前面" },
        { "Button_fz", "分组", "设置分组" },
        { "Button_zt", "字体", "设置字体" },
        { "Button_ys", "压缩", "压缩数据文件" },
        { "Button_yh", "用户", "修改用户名" },
        { "Button_mm", "密码", "修改密码" },
        { "Button_gy", "关于", "关于 链匣" },
        { "Button_tch", "退出", "退出系统" },
        { "Label_zd", "转到", "移动当前记录到" },
        { "Label_ss", "搜索", "" },
        { "Label_bh", "包含", "" },
        { "Label_sites", "网址", "" },
    };
    for (const auto& c : controls) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        // Every listed control must be a QLabel or a QAbstractButton, since the button cast is
        // used unchecked.
        const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                           : qobject_cast<QAbstractButton*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint)) << c.name;
    }
    EXPECT_TRUE(window->CheckBox_hh->isChecked());
    EXPECT_FALSE(window->CheckBox_qm->isChecked());
    EXPECT_EQ(window->DBGrid_bg->title(0), QStringLiteral("网站"));

    const QStringList tabOrder { QStringLiteral("DBLookupComboBox_fz"), QStringLiteral("Button_zj"),
        QStringLiteral("Button_shch"), QStringLiteral("Button_bc"), QStringLiteral("CheckBox_hh"),
        QStringLiteral("CheckBox_qm"), QStringLiteral("Button_fz"), QStringLiteral("Button_zt"),
        QStringLiteral("Button_ys"), QStringLiteral("Button_yh"), QStringLiteral("Button_mm"),
        QStringLiteral("Button_gy"), QStringLiteral("Button_tch"), QStringLiteral("DBGrid_bg"),
        QStringLiteral("DBLookupComboBox_zhdfz"), QStringLiteral("DBComboBox_sszd"), QStringLiteral("DBEdit_ssnr"),
        QStringLiteral("DBMemo_nr"), QStringLiteral("DBMemo_sites") };
    QWidget* widget = window->DBLookupComboBox_fz;
    for (const QString& name : tabOrder) {
        EXPECT_EQ(widget->objectName(), name);
        widget = widget->nextInFocusChain();
        // Skips widgets that take no focus, are hidden or are not direct children of the window,
        // so only the listed controls are compared, in order.
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() || widget->parentWidget() != window.get())
            widget = widget->nextInFocusChain();
    }
}

TEST_F(MainWindowTest, PlacesTheControlsForItsSizeAndKeepsItsMinimum)
{
    open();
    // 870 × 580 is a designed size; the lefts and widths match the 870 row of the layout test, and
    // heights are 30 and 77 less than the client height.
    window->resize(870, 580);
    // The designed client area: the grid ends where "保存" ends, the notes fill the rest.
    EXPECT_EQ(window->Button_fz->geometry(), QRect(545, 3, 46, 23));
    EXPECT_EQ(window->DBGrid_bg->geometry(), QRect(1, 29, 279, 550));
    EXPECT_EQ(window->CheckBox_qm->x(), 363);
    EXPECT_EQ(window->DBEdit_ssnr->geometry().left(), 521);
    EXPECT_EQ(window->DBEdit_ssnr->width(), 345);
    EXPECT_EQ(window->DBMemo_nr->geometry(), QRect(283, 76, 585, 503));

    // At 554 the check boxes hide and the record buttons are 46 wide.
    window->resize(554, 300);
    EXPECT_FALSE(window->CheckBox_hh->isVisible());
    EXPECT_EQ(window->Button_zj->width(), 46);
    // A smaller resize is held at the minimum size.
    window->resize(100, 100);
    EXPECT_GE(window->width(), window->minimumWidth());
    EXPECT_GE(window->height(), window->minimumHeight());
    EXPECT_EQ(window->minimumSize(), QSize(418 - 8, 231 - 32));
}

TEST_F(MainWindowTest, BrowsingTheGridMovesBothMemosAlong)
{
    open();
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("甲的内容"));
    // Clicking the second row moves the notes and the address memo to 乙站.
    QTest::mouseClick(window->DBGrid_bg->viewport(), Qt::LeftButton, {}, cellCentre(window->DBGrid_bg, 1));
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("乙的内容"));
    EXPECT_EQ(window->DBMemo_sites->toPlainText(), QStringLiteral("b.example"));
    // Down moves to the third row; recNo counts from 1, so it becomes 3.
    QTest::keyClick(window->DBGrid_bg, Qt::Key_Down);
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("丙的内容"));
    EXPECT_EQ(window->ADOTable_sites.recNo(), 3);
}

TEST_F(MainWindowTest, CtrlSPostsTheEditedNotesWhereverTheFocusIs)
{
    open();
    window->DBMemo_nr->setFocus();
    // Ctrl+End puts the cursor after the existing notes, so the commit appends to them.
    QTest::keyClick(window->DBMemo_nr, Qt::Key_End, Qt::ControlModifier);
    test::commitText(window->DBMemo_nr, QStringLiteral("，新加"));
    // Ctrl+S is pressed in the search edit, so it has to post the notes while another control has
    // focus.
    window->DBEdit_ssnr->setFocus();
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Browse);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "内容" FROM "链匣" WHERE "网站"='甲站')")).toString(),
        QStringLiteral("甲的内容，新加"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, CtrlAInTheSearchEditSelectsTheNotesNotTheSearchText)
{
    open();
    window->DBEdit_ssnr->setFocus();
    QTest::keyClicks(window->DBEdit_ssnr, QStringLiteral("abc"));
    // Ctrl+A here selects the whole notes text; the search text stays unselected and focus stays
    // in the search edit.
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->DBMemo_nr->textCursor().selectedText(), QStringLiteral("甲的内容"));
    EXPECT_TRUE(window->DBEdit_ssnr->selectedText().isEmpty());
    EXPECT_TRUE(window->DBEdit_ssnr->hasFocus());
}

TEST_F(MainWindowTest, ASiteInsertedInTheGridOfAGroupViewBelongsToThatGroup)
{
    open();
    // Filters to group 2 directly on the table, without going through the combo.
    window->ADOTable_sites.setFilter(data::Filter::equals(QStringLiteral("分组"), 2));
    window->DBGrid_bg->setFocus();
    // Insert starts a new row; its typed name is posted with Ctrl+S from whichever widget then has
    // focus.
    QTest::keyClick(window->DBGrid_bg, Qt::Key_Insert);
    test::typeText(QStringLiteral("new"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "分组" FROM "链匣" WHERE "网站"='new')")).toInt(), 2);
}

TEST_F(MainWindowTest, APostTheFileRefusesIsReportedAndTheTypedTextStays)
{
    open();
    // Deletes every site behind the window's back, so the file refuses the next post of the
    // current site.
    file.connection().execute(QStringLiteral(R"(DELETE FROM "链匣")"));
    window->DBMemo_nr->setFocus();
    test::commitText(window->DBMemo_nr, QStringLiteral("留着"));
    QTest::keyClick(window->DBMemo_nr, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("链匣"));
    // Only the end of the error text is checked.
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("删除.")));
    // The typed text is still in the notes, and the table stays in Edit rather than falling back
    // to Browse.
    EXPECT_TRUE(window->DBMemo_nr->toPlainText().contains(QStringLiteral("留着")));
    EXPECT_EQ(window->ADOTable_sites.state(), data::Table::State::Edit);
}

TEST_F(MainWindowTest, ASavedSortTheTableRefusesIsReportedAndTheWindowStillOpens)
{
    // Stores a sort on a column the table does not have.
    file.connection().execute(QStringLiteral(R"(UPDATE "初始化" SET "索引"='没有这列 ASC')"));
    open();
    // One error box, and the window opens anyway with all three sites and no sort.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->ADOTable_sites.recordCount(), 3);
    EXPECT_EQ(window->ADOTable_sites.sortText(), QString());
}

TEST(MainWindowStart, AMissingDataFileRaisesAndNoFileIsCreated)
{
    // A path in an empty temporary folder, without the fixture's data file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lianxia.dat"));
    sites::TForm_sites window(sites::DataFileLocation { path, test::testKey() });
    // FormCreate throws DataError, and opening must not create the file as a side effect.
    EXPECT_THROW(window.FormCreate(), data::DataError);
    EXPECT_FALSE(QFile::exists(path));
}
