/*
 * Tests a grid bound to the sites table with one 网站 column and a memo on 内容 beside it. The grid's
 * current row and the table's current record must follow each other both ways. Typing or
 * input-method text opens a cell editor and puts the row into edit, and Escape undoes first the
 * editor and then the row. Posts, moves, Insert, Down on the last row and leaving the grid either
 * write the new row or drop it. The tests also cover delete confirmation, header clicks and
 * rebinding. clickRow clicks a cell's centre, and indicator reads the vertical-header mark of a
 * row.
 */
#include "dbctrls/DBGrid.h"

#include "ControlsFixture.h"
#include "dbctrls/DBMemo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>

namespace lianxia::test {
namespace {

using data::Table;
using dbctrls::DBGrid;
using dbctrls::DBGridModel;
using Boxes = platform::ui::MessageBoxes;

class DBGridTest : public ControlsTest {
protected:
    DBGridTest()
    {
        grid = new DBGrid(window.get());
        grid->setObjectName(QStringLiteral("DBGrid_bg"));
        grid->setColumns({ { QStringLiteral("网站"), QStringLiteral("网站"), 251 } });
        grid->setDataSource(&sitesSource);
        memo = new dbctrls::DBMemo(window.get());
        memo->setDataSource(&sitesSource);
        memo->setColumn(QStringLiteral("内容"));
        auto* layout = new QHBoxLayout(window.get());
        layout->addWidget(grid);
        layout->addWidget(memo);
    }

    void start()
    {
        showWindow();
        grid->setFocus();
    }

    void clickRow(int row)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport rather than the
        // grid itself.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString indicator(int row) const
    {
        // The vertical header text carries the current, edit or insert mark; rows without a mark
        // give an empty string.
        return grid->model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
    }

    DBGrid* grid;
    dbctrls::DBMemo* memo;
};

TEST_F(DBGridTest, ClicksAndArrowKeysMoveTheTableAndTheMemoFollows)
{
    start();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(indicator(0), DBGridModel::kCurrentMark);

    clickRow(2);
    EXPECT_EQ(sites.currentIndex(), 2);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("丙的内容"));
    EXPECT_EQ(indicator(2), DBGridModel::kCurrentMark);
    // Only one row carries the current mark, so row 0 loses it when row 2 gains it.
    EXPECT_EQ(indicator(0), QString());

    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(sites.currentIndex(), 1);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("乙的内容"));
    // Up from row 1 reaches row 0 and Down returns to row 1.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(sites.currentIndex(), 1);

    // And the other way: a move by code moves the grid.
    sites.last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("丙的内容"));
}

TEST_F(DBGridTest, TypingEditsTheCellAndTheRowAndEscapeUndoesStepByStep)
{
    start();
    // Typing on the grid with no editor open starts an editor holding the text and switches the
    // indicator to the edit mark.
    typeText(QStringLiteral("abc"));
    ASSERT_NE(grid->cellEditor(), nullptr);
    EXPECT_EQ(sites.state(), Table::State::Edit);
    EXPECT_EQ(indicator(0), DBGridModel::kEditMark);

    // Escape in the editor drops its text; the row stays in edit state.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid->cellEditor(), nullptr);
    // The editor's abc never reached the row, so the name is still 甲站 after the first Escape.
    EXPECT_EQ(sites.asString(QStringLiteral("网站")), QStringLiteral("甲站"));
    EXPECT_EQ(sites.state(), Table::State::Edit);
    // Escape again cancels the row's edit.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(sites.state(), Table::State::Browse);

    // Chinese comes through the input method; Return writes it into the row.
    grid->setFocus();
    // Text committed through the input method opens the editor just as typed keys do.
    commitText(grid, QStringLiteral("新名字"));
    ASSERT_NE(grid->cellEditor(), nullptr);
    QTest::keyClick(grid->cellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on Return through a queued call
    EXPECT_EQ(grid->cellEditor(), nullptr);
    // Return writes the text into the row but does not post it.
    EXPECT_EQ(sites.state(), Table::State::Edit);
    EXPECT_EQ(sites.asString(QStringLiteral("网站")), QStringLiteral("新名字"));
    sites.post();
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "网站" FROM "链匣" WHERE "内容"='甲的内容')")), QStringLiteral("新名字"));
}

TEST_F(DBGridTest, APostFromElsewhereStoresTheOpenEditorsText)
{
    start();
    clickRow(2);
    typeText(QStringLiteral("ok"));
    ASSERT_NE(grid->cellEditor(), nullptr);
    sites.post(); // as Ctrl+S does, with the editor still open
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "网站" FROM "链匣" WHERE "内容"='丙的内容')")), QStringLiteral("ok"));
    // After the post, the grid's model shows the stored text in the cell.
    EXPECT_EQ(grid->model()->index(2, 0).data().toString(), QStringLiteral("ok"));
}

TEST_F(DBGridTest, MovingToAnotherRowPostsTheOpenEditorsText)
{
    start();
    typeText(QStringLiteral("xyz"));
    // Down inside the editor posts the typed row before moving. The table ends in Browse on row 1,
    // and the file holds xyz for the former 甲站.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Down);
    EXPECT_EQ(sites.currentIndex(), 1);
    EXPECT_EQ(sites.state(), Table::State::Browse);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "网站" FROM "链匣" WHERE "内容"='甲的内容')")), QStringLiteral("xyz"));

    // Tab with one column goes to the next row, Shift+Tab back.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(sites.currentIndex(), 2);
    // Backtab with Shift goes back one row, from 2 to 1.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(sites.currentIndex(), 1);
}

TEST_F(DBGridTest, InsertAndDownOnTheLastRowBeginNewRows)
{
    start();
    clickRow(1);
    // Insert on row 1 begins the new row at index 1, so 乙站 is shown one row lower and the grid has
    // 4 rows.
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(sites.state(), Table::State::Insert);
    EXPECT_EQ(sites.currentIndex(), 1);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(indicator(1), DBGridModel::kInsertMark);
    EXPECT_EQ(grid->currentIndex().row(), 1);

    // Leaving the untouched new row downwards drops it and lands on the row below it.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(sites.state(), Table::State::Browse);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // With the untouched row dropped, 乙站 is back at row 1 and the grid has 3 rows again.
    EXPECT_EQ(sites.asString(QStringLiteral("网站")), QStringLiteral("乙站"));

    // The first Down goes from row 1 to the last row, 2. The second Down, on the last row, begins
    // a new row at index 3.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(sites.state(), Table::State::Insert);
    EXPECT_EQ(sites.currentIndex(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    // Down on an untouched new row does not add another.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->model()->rowCount(), 4);

    // A typed new row is posted by Down, and the next new row begins; Insert from inside the
    // editor does the same before the current row.
    typeText(QStringLiteral("new"));
    // Down posts the typed row: the file goes from 3 to 4 sites, and a fresh insert row makes 5
    // grid rows.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Down);
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 4);
    EXPECT_EQ(sites.state(), Table::State::Insert);
    EXPECT_EQ(grid->model()->rowCount(), 5);
    typeText(QStringLiteral("two"));
    // Insert inside the editor posts two, making 5 sites. It then begins a new row at the current
    // index 4, which pushes two down to grid row 5.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Insert);
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 5);
    EXPECT_EQ(sites.state(), Table::State::Insert);
    EXPECT_EQ(sites.currentIndex(), 4);
    EXPECT_EQ(grid->model()->index(5, 0).data().toString(), QStringLiteral("two"));
}

TEST_F(DBGridTest, ClickingAnotherRowDropsAnUntouchedNewRowAndLandsOnTheClickedSite)
{
    start();
    QTest::keyClick(grid, Qt::Key_Insert);
    clickRow(2); // 乙站, one row lower while the new row is shown
    EXPECT_EQ(sites.state(), Table::State::Browse);
    EXPECT_EQ(sites.asString(QStringLiteral("网站")), QStringLiteral("乙站"));
    // The dropped new row no longer shifts the grid, so 乙站 is at row 1.
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(DBGridTest, LeavingTheGridWritesOrDropsTheNewRowThenSignalsExit)
{
    // A second control in the fixture's horizontal layout gives focus somewhere to go.
    auto* other = new QLineEdit(window.get());
    window->layout()->addWidget(other);
    start();
    QSignalSpy exits(grid, &DBGrid::exited);

    QTest::keyClick(grid, Qt::Key_Insert);
    // Focus leaving an untouched new row drops it and emits exited once; recordCount stays 3.
    other->setFocus();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(sites.state(), Table::State::Browse);
    EXPECT_EQ(sites.recordCount(), 3);

    // A typed row is written, not posted, by the time the exit handler runs.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert);
    commitText(QApplication::focusWidget(), QStringLiteral("丁站"));
    Table::State stateSeen = Table::State::Inactive;
    QString nameSeen;
    // The handler samples the table at exit time: the row is still in Insert with 丁站 written, and
    // the file still counts 3 sites.
    QObject::connect(grid, &DBGrid::exited, grid, [&] {
        stateSeen = sites.state();
        nameSeen = sites.asString(QStringLiteral("网站"));
    });
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits.count(), 2);
    EXPECT_EQ(stateSeen, Table::State::Insert);
    EXPECT_EQ(nameSeen, QStringLiteral("丁站"));
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 3);

    // A message box is no exit.
    grid->setFocus();
    const int before = static_cast<int>(exits.count());
    // A separate top-level window takes activation and focus. Focus leaving the grid's window this
    // way emits no exited.
    QLineEdit box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &box);
    EXPECT_EQ(exits.count(), before);
}

TEST_F(DBGridTest, CtrlDeleteAsksAndDeletesOnlyOnOk)
{
    start();
    clickRow(1);
    // With Cancel as the answer, the confirmation is shown but the record count stays 3.
    boxes.answer = Boxes::Answer::Cancel;
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Boxes::Kind::Confirmation);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Delete record?"));
    EXPECT_EQ(sites.recordCount(), 3);

    // From inside the cell editor too, where Ctrl+Delete would otherwise delete a word.
    boxes.answer = Boxes::Answer::Ok;
    typeText(QStringLiteral("q"));
    // Ctrl+Delete inside the editor holding q reaches the grid's delete with its confirmation
    // instead of editing the text.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(sites.recordCount(), 2);
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 2);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "网站"='乙站')")).toInt(), 0);
    // Deleting 乙站 at row 1 makes 丙站 the current row, so the memo follows it.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("丙的内容"));
}

TEST_F(DBGridTest, TitleClickSignalsTheColumnAndTheTitleCanChange)
{
    start();
    QSignalSpy titles(grid, &DBGrid::titleClicked);
    QHeaderView* header = grid->horizontalHeader();
    // The centre of the first header section, in header viewport coordinates.
    const QPoint centre(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, centre);
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toInt(), 0);
    // Only the left click counts; the signal carries column 0, and the click leaves the current
    // record where it was.
    EXPECT_EQ(sites.currentIndex(), 0);

    grid->setTitle(0, QStringLiteral("网站 ▼"));
    EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("网站 ▼"));
}

TEST_F(DBGridTest, RebindsToAnotherSourceAndSurvivesItsSourceGoingFirst)
{
    data::Table groups(file.connection(), QStringLiteral("分组"));
    groups.open();
    auto groupSource = std::make_unique<dbctrls::DataSource>(&groups);
    // The columns change before the source, so the grid shows the groups table's three rows 全部, 工作
    // and 学习.
    grid->setColumns({ { QStringLiteral("分组"), QStringLiteral("分组"), 78 } });
    grid->setDataSource(groupSource.get());
    start();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    clickRow(2);
    EXPECT_EQ(groups.asString(QStringLiteral("分组")), QStringLiteral("学习"));

    // The source is destroyed while the grid is still bound. The model empties, and Down and
    // Insert then leave groups in Browse.
    groupSource.reset();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(groups.state(), Table::State::Browse);
}

} // namespace
} // namespace lianxia::test
