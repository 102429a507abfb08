/*
 * Drives the group editor dialog through the real main window the way a user would: clicking its
 * buttons and grid rows and typing names, then checking what the data file stores and what the
 * grid and the main window's combos show. The fixture opens the editor and waits until it is the
 * active window. It keeps a guarded pointer to the dialog, so tests can see when the dialog has
 * deleted itself. Most checks read the file through storedGroups, where each group appears as
 * number:name in table order, so an add, delete or move shows up as a changed string. Most tests
 * also expect boxes.shown to stay empty.
 */
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "groups/Unit_fz.h"
#include "sites/MainWindowFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace lianxia;
using Kind = platform::ui::MessageBoxes::Kind;

namespace {

// The real main window on a data file with the groups 全部 (0), 工作 (1) and 学习 (2), and the
// group editor opened by its button "分组".
class GroupEditorTest : public test::MainWindowTest {
protected:
    // Replaces the fixture's groups before the window opens.
    void setGroups(const std::vector<std::pair<int, QString>>& groups)
    {
        // Runs the delete and every insert as one transaction; the 256-group test adds all of its
        // rows this way.
        file.connection().execute(QStringLiteral("BEGIN"));
        file.connection().execute(QStringLiteral(R"(DELETE FROM "分组")"));
        for (const auto& [number, name] : groups)
            file.addGroup(number, name);
        file.connection().execute(QStringLiteral("COMMIT"));
    }

    void openEditor()
    {
        // Opens the main window only on the first call, so a test can close the editor and open it
        // again on the same window and file.
        if (!window)
            open();
        QTest::mouseClick(window->Button_fz, Qt::LeftButton);
        // findChild searches the main window's children, so this finds the editor only because the
        // editor has the main window as its parent, which the first test checks.
        editor = window->findChild<groups::TForm_fz*>();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(editor->isVisible());
        editor->activateWindow();
        // The window system reports the activation after the window itself.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == editor; }));
    }

    // These helpers find controls by object name, so they depend on the designed names such as
    // Button_zj and DBGrid_fz.
    QPushButton* button(const char* name) const { return editor->findChild<QPushButton*>(QString::fromLatin1(name)); }
    dbctrls::DBGrid* grid() const { return editor->findChild<dbctrls::DBGrid*>(QStringLiteral("DBGrid_fz")); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    void clickRow(int row)
    {
        // Clicks the centre of the column-0 cell of the row. The move tests show that this also
        // moves the table cursor, with recNo equal to row + 1.
        QTest::mouseClick(
            grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(grid()->model()->index(row, 0)).center());
    }

    // The group rows as the file holds them, in table order: "number:name,...".
    QString storedGroups() const
    {
        // group_concat over the id-ordered subquery gives, for the fixture, "0:全部,1:工作,2:学习". A
        // move keeps the ids and exchanges the contents, so it shows as two pairs trading places.
        return stored(QStringLiteral(R"(SELECT group_concat("fz" || ':' || "分组", ',') FROM )"
                                     R"((SELECT "fz", "分组" FROM "分组" ORDER BY "id"))"))
            .toString();
    }

    // Reads the grid model's column-0 text, which can differ from storedGroups while an edit is
    // not posted.
    QStringList gridNames() const
    {
        QStringList names;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            names << grid()->model()->index(row, 0).data().toString();
        return names;
    }

    static QStringList items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // The dialog frees itself when it closes; let that happen.
    bool editorFreed()
    {
        // A deleteLater takes effect only when posted DeferredDelete events are delivered; sending
        // them here lets the QPointer go null at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }

    // A QPointer becomes null when the dialog is destroyed; editorFreed and the check
    // EXPECT_TRUE(editor) rely on that.
    QPointer<groups::TForm_fz> editor;
};

} // namespace

TEST_F(GroupEditorTest, IsTheDesignedModalDialogOverTheMainWindow)
{
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("分组"));
    EXPECT_EQ(editor->size(), QSize(205, 323));
    EXPECT_EQ(editor->parentWidget(), window.get());
    EXPECT_EQ(QApplication::activeModalWidget(), editor.data());
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(editor->geometry().center(), window->geometry().center());
    EXPECT_EQ(editor->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(editor->font().pixelSize(), 11);

    EXPECT_EQ(grid()->geometry(), QRect(1, 1, 113, 321));
    EXPECT_EQ(grid()->title(0), QStringLiteral("分组"));
    EXPECT_EQ(grid()->columnWidth(0), 78);
    EXPECT_EQ(grid()->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(grid()->font().pixelSize(), 12);
    EXPECT_EQ(gridNames(), (QStringList { QStringLiteral("全部"), QStringLiteral("工作"), QStringLiteral("学习") }));

    const struct {
        const char* name;
        const char* text;
        QRect geometry;
    } buttons[] = {
        { "Button_zj", "增加", { 122, 8, 75, 25 } },
        { "Button_shch", "删除", { 122, 36, 75, 25 } },
        { "Button_sy", "上移", { 122, 63, 75, 25 } },
        { "Button_xy", "下移", { 122, 91, 75, 25 } },
        { "Button_bc", "保存", { 121, 119, 75, 25 } },
        { "Button_fh", "返回", { 121, 147, 75, 25 } },
    };
    // Walks the focus chain from the grid, skipping widgets that take no focus or belong to
    // another window. The buttons must therefore follow the grid in the order listed: 增加, 删除, 上移,
    // 下移, 保存, 返回.
    QWidget* focus = grid();
    EXPECT_EQ(QApplication::focusWidget(), focus);
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        QPushButton* control = button(b.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(control->geometry(), b.geometry);
        EXPECT_EQ(control->font().pixelSize(), 12);
        focus = focus->nextInFocusChain();
        while (focus->focusPolicy() == Qt::NoFocus || focus->window() != editor)
            focus = focus->nextInFocusChain();
        EXPECT_EQ(focus, control);
    }
    // Save starts disabled; the rename test shows that it turns on once a name is typed.
    EXPECT_FALSE(button("Button_bc")->isEnabled());
}

TEST_F(GroupEditorTest, OnAnEmptyTableOnlyAddDoesSomethingAndGivesNumberZero)
{
    setGroups({});
    openEditor();
    // With no rows, delete and both moves must do nothing and show no message.
    for (const char* name : { "Button_shch", "Button_sy", "Button_xy" })
        click(name);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(file.fileCount(QStringLiteral("分组")), 0);

    click("Button_zj");
    // With no number taken, 0 is the smallest free one, and the new group is named 分组.
    EXPECT_EQ(storedGroups(), QStringLiteral("0:分组"));
    EXPECT_EQ(gridNames(), QStringList { QStringLiteral("分组") });
}

TEST_F(GroupEditorTest, AddAppendsAGroupWithTheSmallestFreeNumber)
{
    setGroups({ { 0, QStringLiteral("全部") }, { 1, QStringLiteral("甲") }, { 3, QStringLiteral("丙") } });
    openEditor();
    click("Button_zj");
    // Numbers 0, 1 and 3 are taken, so the new row gets 2 and is appended after 3:丙 in table
    // order.
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:甲,3:丙,2:分组"));
    // recNo is 1-based: the fourth record is grid row 3.
    EXPECT_EQ(window->ADOTable_fz.recNo(), 4);
    EXPECT_EQ(grid()->currentIndex().row(), 3);

    // Two groups may carry one name; their numbers differ.
    click("Button_zj");
    // With 0 to 3 taken, the next free number is 4.
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:甲,3:丙,2:分组,4:分组"));
    EXPECT_EQ(window->ADOTable_fz.recNo(), 5);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GroupEditorTest, ADeletedNumberIsGivenAgainAndItsSitesFollowTheNewGroup)
{
    openEditor();
    // Row 2 holds group number 2, and the check below shows that the site 乙站 belongs to it.
    clickRow(2);
    click("Button_shch");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作"));
    // The site of group 2 stays where it was.
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "分组" FROM "链匣" WHERE "网站"='乙站')")).toInt(), 2);

    // Number 2 is free again, so the new group takes it, and 乙站, still filed under 2, now falls
    // under the new group.
    click("Button_zj");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作,2:分组"));
    EXPECT_TRUE(boxes.shown.empty());

    click("Button_fh");
    ASSERT_TRUE(editorFreed());
    // locate moves the sites table to 乙站, and DBLookupComboBox_zhdfz then shows the name of that
    // site's group number 2, which is now 分组.
    window->ADOTable_sites.locate(QStringLiteral("网站"), QStringLiteral("乙站"));
    EXPECT_EQ(window->DBLookupComboBox_zhdfz->text(), QStringLiteral("分组"));
}

TEST_F(GroupEditorTest, DeleteRefusesAllGroupsOnlyAndAsksNothing)
{
    openEditor();
    click("Button_shch"); // on "全部", the first row
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作,2:学习"));

    // A name typed over "全部" and not posted does not make it deletable.
    clickRow(0);
    // After the refused delete, both the file and the grid still show 全部 in the first row.
    test::typeText(QStringLiteral("x"));
    click("Button_shch");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作,2:学习"));
    EXPECT_EQ(gridNames().first(), QStringLiteral("全部"));

    clickRow(1);
    // Deleting 工作 removes only the group row: the two sites filed under number 1 keep that number.
    click("Button_shch");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,2:学习"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "分组"=1)")).toInt(), 2);
}

TEST_F(GroupEditorTest, MovesExchangeNeighboursAndTheCursorStaysOnTheMovedGroup)
{
    openEditor();
    const QString designed = QStringLiteral("0:全部,1:工作,2:学习");
    const struct {
        int row; // 0-based row clicked first
        const char* button;
        QString groups;
        int recNo;
    } steps[] = {
        { 0, "Button_sy", designed, 1 }, // the first row cannot go up
        { 2, "Button_xy", designed, 3 }, // the last row cannot go down
        { 1, "Button_sy", QStringLiteral("1:工作,0:全部,2:学习"), 1 }, // "全部" moves like any row
        { 0, "Button_xy", designed, 2 },
        { 1, "Button_xy", QStringLiteral("0:全部,2:学习,1:工作"), 3 },
    };
    // The steps run in order on one table, so each expects what the step before left. For example,
    // step 3 moves 工作 above 全部 and the cursor follows it to record 1; step 4 moves 全部, now in row
    // 0, back down to record 2.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button + std::to_string(step.row));
        clickRow(step.row);
        click(step.button);
        EXPECT_EQ(storedGroups(), step.groups);
        EXPECT_EQ(window->ADOTable_fz.recNo(), step.recNo);
        // The grid's current row follows the table cursor, one less than the 1-based recNo.
        EXPECT_EQ(grid()->currentIndex().row(), step.recNo - 1);
    }
    EXPECT_EQ(gridNames(), (QStringList { QStringLiteral("全部"), QStringLiteral("学习"), QStringLiteral("工作") }));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GroupEditorTest, WhenAll256NumbersAreTakenAddRefusesWithAMessage)
{
    std::vector<std::pair<int, QString>> groups { { 0, QStringLiteral("全部") } };
    // Numbers 0 to 255 fill the whole range that smallestFreeGroupNumber searches, as
    // GroupNumbersTest shows.
    for (int number = 1; number < 256; ++number)
        groups.emplace_back(number, QString::number(number));
    setGroups(groups);
    openEditor();
    click("Button_zj");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Information);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("信息"));
    // The message names the limit 256. Nothing is added, all numbers stay distinct, and the table
    // is left in Browse rather than in an insert state.
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("256")));
    EXPECT_EQ(file.fileCount(QStringLiteral("分组")), 256);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(DISTINCT "fz") FROM "分组")")).toInt(), 256);
    EXPECT_EQ(window->ADOTable_fz.state(), data::Table::State::Browse);
}

TEST_F(GroupEditorTest, ARenameIsPostedBySaveOrAMoveAndLostWhenTheDialogClosesFirst)
{
    openEditor();
    clickRow(1);
    // Types over row 1 (工作) without posting, which enables Save.
    test::typeText(QStringLiteral("abc"));
    EXPECT_TRUE(button("Button_bc")->isEnabled());
    // Closing with 返回 drops the unposted name: the file keeps 工作, and the main window's combo
    // lists 工作 and 学习 but not 全部.
    click("Button_fh");
    ASSERT_TRUE(editorFreed());
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作,2:学习"));
    EXPECT_EQ(items(window->DBLookupComboBox_zhdfz), (QStringList { QStringLiteral("工作"), QStringLiteral("学习") }));

    openEditor();
    clickRow(1);
    test::typeText(QStringLiteral("abc"));
    // Save posts the edit and then disables itself again.
    click("Button_bc");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:abc,2:学习"));
    EXPECT_FALSE(button("Button_bc")->isEnabled());

    // A move posts the name typed first, and the name moves with its group.
    clickRow(2);
    // The grid takes focus first, so the committed text lands in the row-2 cell.
    grid()->setFocus();
    test::commitText(grid(), QStringLiteral("读书"));
    // Moving up posts 读书 before exchanging the rows, so 2:读书 ends up above 1:abc.
    click("Button_sy");
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,2:读书,1:abc"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GroupEditorTest, ClosingAnyWayReloadsBothGroupCombosOfTheMainWindow)
{
    enum class Way { ReturnButton, Escape, CloseBox };
    const QString names[] = { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三") };
    int i = 0;
    // In each round the group in row 2 gets a fresh name, which is saved, and is moved up to row 1
    // before the dialog closes in a different way.
    for (Way way : { Way::ReturnButton, Way::Escape, Way::CloseBox }) {
        SCOPED_TRACE(static_cast<int>(way));
        const QString name = names[i++];
        openEditor();
        clickRow(2);
        test::commitText(grid(), name);
        click("Button_bc");
        click("Button_sy");
        // The move-to-group combo reads a table of its own: it still lists what it read before.
        EXPECT_FALSE(items(window->DBLookupComboBox_zhdfz).contains(name));

        if (way == Way::ReturnButton)
            click("Button_fh");
        else if (way == Way::Escape)
            QTest::keyClick(button("Button_sy"), Qt::Key_Escape);
        else
            editor->windowHandle()->close();
        ASSERT_TRUE(editorFreed());

        // After the close, DBLookupComboBox_zhdfz lists the moved group first, since it has no 全部
        // entry, and DBLookupComboBox_fz lists it second, after 全部. Both combos therefore hold the
        // new order and name.
        EXPECT_EQ(items(window->DBLookupComboBox_zhdfz).at(0), name);
        EXPECT_EQ(items(window->DBLookupComboBox_fz).at(1), name);
        // Each round moves the renamed group back below the other.
        openEditor();
        clickRow(1);
        click("Button_xy");
        click("Button_fh");
        ASSERT_TRUE(editorFreed());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GroupEditorTest, APostTheFileRefusesIsReportedAndTheDialogStaysOpen)
{
    openEditor();
    // Removes group 1 straight from the file while the dialog still shows it. Posting that row's
    // rename then fails, which must show one error box captioned 链匣 and leave the dialog open.
    file.connection().execute(QStringLiteral(R"(DELETE FROM "分组" WHERE "fz"=1)"));
    clickRow(1);
    test::typeText(QStringLiteral("abc"));
    click("Button_bc");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Error);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("链匣"));
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(GroupEditorTest, ReturnInTheGridPressesNoButton)
{
    openEditor();
    clickRow(1);
    // None of the three Return presses may press Save or 返回: the file stays unchanged and the
    // editor is not freed.
    QTest::keyClick(grid(), Qt::Key_Return);
    test::typeText(QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Delivers pending events between presses, so the last Return goes to whatever widget has
    // focus by then.
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(storedGroups(), QStringLiteral("0:全部,1:工作,2:学习"));
    EXPECT_TRUE(editor);
}
