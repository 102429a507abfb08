/*
 * Drives the main window as a user would and checks what it keeps in the one row of the 初始化 table
 * and restores on the next start. The saved state covers the window's place and outer size, the
 * stay-on-top and word-wrap boxes, the notes font, the current row, the sort, the group and the
 * search text. Each test opens the window on the test data file, acts on it, and reads columns
 * straight from the file with setting(). ScriptedFontDialog answers the font dialog in place of a
 * user. Where a test must show that little or nothing was written, countSettingsPosts() adds a
 * trigger that counts writes of the settings row.
 */
#include "MainWindowFixture.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"
#include "platform/ui/FontChooser.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <vector>

using namespace lianxia;
using platform::ui::FontChoice;
using platform::ui::FontChooser;
using platform::ui::FontStyle;

namespace {

// Answers the font dialog with a set choice (or a cancel) and remembers what it was started with.
class ScriptedFontDialog {
public:
    // The answerer is static, so only one ScriptedFontDialog should live at a time, and the
    // destructor removes it again. Copying is deleted because the lambda captures this.
    explicit ScriptedFontDialog(std::optional<FontChoice> answer)
        : m_answer(std::move(answer))
    {
        // Each opening of the dialog records the choice it started with, then returns the set
        // answer. std::nullopt answers as a cancel.
        FontChooser::setAnswerer([this](const FontChoice& start) {
            starts.push_back(start);
            return m_answer;
        });
    }
    ~ScriptedFontDialog() { FontChooser::setAnswerer({}); }
    ScriptedFontDialog(const ScriptedFontDialog&) = delete;
    ScriptedFontDialog& operator=(const ScriptedFontDialog&) = delete;

    std::vector<FontChoice> starts;

private:
    std::optional<FontChoice> m_answer;
};

class SavedStateTest : public test::MainWindowTest {
protected:
    // Closes the window as the user does and starts a new one on the same data file.
    void restart()
    {
        // The assertion stops the test here if the close was refused, since a failed save leaves
        // the window open.
        window->close();
        ASSERT_FALSE(window->isVisible());
        open();
    }

    QVariant setting(const char* column) const
    {
        // Reads the named column of 初始化, which the tests expect to hold one row.
        return stored(QStringLiteral(R"(SELECT "%1" FROM "初始化")").arg(QString::fromUtf8(column)));
    }

    void setSettings(const QString& assignments)
    {
        // assignments is pasted into the statement as it stands, for example "Left"=300,"Top"=200.
        // It applies to every row of the table.
        file.connection().execute(QStringLiteral(R"(UPDATE "初始化" SET )") + assignments);
    }

    // Counts from here on every write of the settings row that reaches the file.
    void countSettingsPosts()
    {
        // The trigger fires once per updated row of 初始化. With the single settings row, n therefore
        // counts the UPDATE statements that reach the file after this call.
        file.connection().execute(QStringLiteral(R"(CREATE TABLE "posts" ("n" INTEGER))"));
        file.connection().execute(QStringLiteral(R"(INSERT INTO "posts" VALUES (0))"));
        file.connection().execute(QStringLiteral(R"(CREATE TRIGGER "counted" AFTER UPDATE ON "初始化")"
                                                 R"( BEGIN UPDATE "posts" SET "n"="n"+1; END)"));
    }
    int settingsPosts() const { return stored(QStringLiteral(R"(SELECT "n" FROM "posts")")).toInt(); }

    void clickRow(int row)
    {
        dbctrls::DBGrid* grid = window->DBGrid_bg;
        // Clicks the centre of the column-0 cell in the given zero-based row, which also makes
        // that row current.
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }

    void clickTitle()
    {
        QHeaderView* header = window->DBGrid_bg->horizontalHeader();
        // Clicks the middle of the first column's header section, the same way the user clicks a
        // title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
    }

    QColor notesColor() const { return window->DBMemo_nr->palette().color(QPalette::Text); }
};

} // namespace

// The window is moved and sized by its inner area, but W and H hold the outer size. So 700 × 400
// inside is stored as 708 × 432, which is 8 more wide and 32 more tall.
TEST_F(SavedStateTest, ClosingStoresThePlaceAndOuterSizeAndARestartBringsThemBack)
{
    open();
    window->move(100, 50);
    window->resize(700, 400);
    window->close();
    EXPECT_EQ(setting("Left").toInt(), 100);
    EXPECT_EQ(setting("Top").toInt(), 50);
    EXPECT_EQ(setting("W").toInt(), 708);
    EXPECT_EQ(setting("H").toInt(), 432);

    open();
    EXPECT_EQ(window->pos(), QPoint(100, 50));
    EXPECT_EQ(window->size(), QSize(700, 400));
    // Stored again unchanged: the size does not drift from run to run.
    restart();
    EXPECT_EQ(window->size(), QSize(700, 400));
    EXPECT_EQ(setting("W").toInt(), 708);
}

// W and H are outer sizes, so the inner size is W − 8 by H − 32, but never below 410 × 199. W=300
// therefore gives 410, and H=100 gives 199. NULLs give the corner 0,0 and the smallest size.
// Left=-20 and Top=5000 are used as they stand, even off screen.
TEST_F(SavedStateTest, StoredBoundsAreTakenUncheckedButTheSmallestSizeHolds)
{
    const struct {
        const char* assignments;
        QPoint corner;
        QSize client;
    } cases[] = {
        { R"("Left"=300,"Top"=200,"W"=300,"H"=612)", { 300, 200 }, { 410, 580 } },
        { R"("Left"=-20,"Top"=5000,"W"=1000,"H"=100)", { -20, 5000 }, { 992, 199 } },
        { R"("Left"=NULL,"Top"=NULL,"W"=NULL,"H"=NULL)", { 0, 0 }, { 410, 199 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignments);
        setSettings(QString::fromUtf8(c.assignments));
        open();
        EXPECT_EQ(window->pos(), c.corner);
        EXPECT_EQ(window->size(), c.client);
    }
    // 418 x 231 outside, the smallest the window may be.
    window->close();
    EXPECT_EQ(setting("W").toInt(), 418);
    EXPECT_EQ(setting("H").toInt(), 231);
}

TEST_F(SavedStateTest, AMaximizedWindowStoresItsMaximizedBoundsNotTheState)
{
    open();
    window->showMaximized();
    // The wait ends once the size differs from 870 × 580, so the maximized size is read only after
    // maximizing has taken effect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() != QSize(870, 580); }));
    const QSize maximized = window->size();
    // Turning stay-on-top on shows the window again as it was.
    QTest::mouseClick(window->CheckBox_qm, Qt::LeftButton);
    ASSERT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->size(), maximized);
    window->close();
    // The maximized size is stored with the same 8 and 32 added. The next start opens at that size
    // but not maximized.
    EXPECT_EQ(setting("W").toInt(), maximized.width() + 8);
    EXPECT_EQ(setting("H").toInt(), maximized.height() + 32);

    open();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), maximized);
}

// setting() is read while the window is still open, which shows the box is written as soon as it
// is clicked. With wrap off, both scroll bars are forced on.
TEST_F(SavedStateTest, WordWrapFollowsItsBoxIsStoredAtOnceAndComesBack)
{
    open();
    dbctrls::DBMemo* notes = window->DBMemo_nr;
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QTest::mouseClick(window->CheckBox_hh, Qt::LeftButton);
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(notes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(setting("自动换行").toBool());

    restart();
    notes = window->DBMemo_nr;
    EXPECT_FALSE(window->CheckBox_hh->isChecked());
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTest::mouseClick(window->CheckBox_hh, Qt::LeftButton);
    EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(notes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(setting("自动换行").toBool());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SavedStateTest, StayOnTopFollowsItsBoxKeepsTheWindowInPlaceIsStoredAtOnceAndComesBack)
{
    open();
    const QRect bounds = window->geometry();
    // Changing window flags can hide a window. The checks show the window stays shown with the
    // same geometry, both after the click and after the restart.
    QTest::mouseClick(window->CheckBox_qm, Qt::LeftButton);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), bounds);
    EXPECT_TRUE(setting("最前面").toBool());

    restart();
    EXPECT_TRUE(window->CheckBox_qm->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->geometry(), bounds);
    QTest::mouseClick(window->CheckBox_qm, Qt::LeftButton);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(setting("最前面").toBool());
    EXPECT_TRUE(boxes.shown.empty());
}

// The design has stay-on-top off and wrap on. Each stored option that differs is applied at start
// with a write of its own, so the expected counts are 0, 1, 1 and 2. The counter is reset before
// each case.
TEST_F(SavedStateTest, OnlyStoredOptionsThatDifferFromTheDesignWriteTheSettingsRowAtStart)
{
    countSettingsPosts();
    const struct {
        bool onTop;
        bool wrap;
        int posts;
    } cases[] = { { false, true, 0 }, { true, true, 1 }, { false, false, 1 }, { true, false, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "最前面 " << c.onTop << ", 自动换行 " << c.wrap);
        setSettings(QStringLiteral(R"("最前面"=%1,"自动换行"=%2)").arg(int(c.onTop)).arg(int(c.wrap)));
        file.connection().execute(QStringLiteral(R"(UPDATE "posts" SET "n"=0)"));
        // Building the form and calling FormCreate directly reads the stored options without
        // opening or showing the window.
        sites::TForm_sites started(sites::DataFileLocation { file.path(), test::testKey() });
        started.FormCreate();
        EXPECT_EQ(settingsPosts(), c.posts);
        EXPECT_EQ(started.CheckBox_qm->isChecked(), c.onTop);
        EXPECT_EQ(started.CheckBox_hh->isChecked(), c.wrap);
        EXPECT_EQ(started.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_EQ(started.DBMemo_nr->lineWrapMode(), c.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // The start shows nothing: the window waits for the sign-in.
        EXPECT_FALSE(started.isVisible());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SavedStateTest, AChosenFontIsShownStoredAtOnceAndComesBackAfterARestart)
{
    // The chosen 10.5 pt shows at once at 14 px but is stored as Size 11, so after the restart it
    // comes back at 15 px. Red is stored as 0x0000FF, with red in the low byte.
    open();
    {
        ScriptedFontDialog dialog(FontChoice {
            QStringLiteral("DejaVu Sans"), 10.5, FontStyle::Bold | FontStyle::Underline, QColor(Qt::red) });
        QTest::mouseClick(window->Button_zt, Qt::LeftButton);
        // Started with the memo's font: the file's size 11 is 15 pixels, shown as the size 11.
        ASSERT_EQ(dialog.starts.size(), 1u);
        EXPECT_EQ(dialog.starts[0], (FontChoice { QStringLiteral("宋体"), 11, {}, QColor(Qt::black) }));
    }
    QFont shown = window->DBMemo_nr->font();
    EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(shown.pixelSize(), 14);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.underline());
    EXPECT_FALSE(shown.italic());
    EXPECT_EQ(notesColor(), QColor(Qt::red));

    // Charset 134 is kept from the memo's font as it stood; the dialog does not choose it.
    EXPECT_EQ(setting("Charset").toInt(), 134);
    EXPECT_EQ(setting("Color").toInt(), 0x0000FF);
    EXPECT_EQ(setting("Height").toInt(), -14);
    EXPECT_EQ(setting("Name").toString(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(setting("Size").toInt(), 11);
    EXPECT_EQ(setting("Pitch").toString(), QStringLiteral("fpVariable"));
    EXPECT_EQ(setting("fsBold").toString(), QStringLiteral("fsBold"));
    EXPECT_EQ(setting("fsItalic").toString(), QString());
    EXPECT_EQ(setting("fsUnderline").toString(), QStringLiteral("fsUnderline"));
    EXPECT_EQ(setting("fsStrikeout").toString(), QString());

    restart();
    shown = window->DBMemo_nr->font();
    EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(shown.pixelSize(), 15); // size 11 at 96 dots per inch
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.underline());
    EXPECT_FALSE(shown.italic());
    EXPECT_FALSE(shown.strikeOut());
    EXPECT_EQ(notesColor(), QColor(Qt::red));

    // A fixed-pitch face is stored as such and chosen again as such.
    ScriptedFontDialog mono(
        FontChoice { QStringLiteral("DejaVu Sans Mono"), 12, FontStyle::StrikeOut, QColor(0x80, 0x80, 0x00) });
    // The second dialog starts from the restored styles. 12 pt at 96 dpi is stored as Height -16,
    // and 0x80,0x80,0x00 is stored as 0x008080. The Pitch is fpFixed because DejaVu Sans Mono is a
    // fixed-pitch face.
    QTest::mouseClick(window->Button_zt, Qt::LeftButton);
    EXPECT_EQ(mono.starts.at(0).styles, FontStyle::Bold | FontStyle::Underline);
    EXPECT_EQ(setting("Pitch").toString(), QStringLiteral("fpFixed"));
    EXPECT_EQ(setting("Height").toInt(), -16);
    EXPECT_EQ(setting("Color").toInt(), 0x008080);
    EXPECT_EQ(setting("fsBold").toString(), QString());
    EXPECT_EQ(setting("fsStrikeout").toString(), QStringLiteral("fsStrikeout"));
    restart();
    shown = window->DBMemo_nr->font();
    EXPECT_TRUE(shown.fixedPitch());
    EXPECT_TRUE(shown.strikeOut());
    EXPECT_FALSE(shown.bold());
    EXPECT_EQ(notesColor(), QColor(0x80, 0x80, 0x00));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SavedStateTest, ACancelledFontDialogChangesNothing)
{
    open();
    // The counter starts after open(), so only writes caused by the cancelled dialog would count.
    countSettingsPosts();
    const QFont before = window->DBMemo_nr->font();
    ScriptedFontDialog dialog(std::nullopt);
    QTest::mouseClick(window->Button_zt, Qt::LeftButton);
    EXPECT_EQ(dialog.starts.size(), 1u);
    EXPECT_EQ(window->DBMemo_nr->font(), before);
    EXPECT_EQ(notesColor(), QColor(Qt::black));
    EXPECT_EQ(settingsPosts(), 0);
}

TEST_F(SavedStateTest, StoredFontColumnsComeBackAsTheyRead)
{
    // 32768 is 0x008000, so with red in the low byte the colour is green. Size 9 at 96 dpi gives
    // 12 px. 'fsitalic' and 'fpfixed' differ in case, so they are ignored.
    setSettings(QStringLiteral(R"("fsBold"='fsBold',"fsItalic"='fsitalic',"fsUnderline"='fsUnderline',)"
                               R"("fsStrikeout"=NULL,"Pitch"='fpfixed',"Color"=32768,"Size"=9)"));
    open();
    const QFont shown = window->DBMemo_nr->font();
    EXPECT_EQ(shown.family(), QStringLiteral("宋体"));
    EXPECT_EQ(shown.pixelSize(), 12);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.underline());
    EXPECT_FALSE(shown.italic());
    EXPECT_FALSE(shown.strikeOut());
    EXPECT_FALSE(shown.fixedPitch()); // a pitch named in another case keeps the default pitch
    EXPECT_EQ(notesColor(), QColor(0, 0x80, 0));
}

TEST_F(SavedStateTest, EmptyFontColumnsGiveTheDesignedFaceAtItsDefaultSizeAndKeepCharsetZero)
{
    // With every font column NULL, the designed face is kept with no size of its own, so the
    // application's default font size applies.
    setSettings(QStringLiteral(R"("Charset"=NULL,"Color"=NULL,"Height"=NULL,"Name"=NULL,"Size"=NULL,"Pitch"=NULL,)"
                               R"("fsBold"=NULL,"fsItalic"=NULL,"fsUnderline"=NULL,"fsStrikeout"=NULL)"));
    open();
    const QFont shown = window->DBMemo_nr->font();
    EXPECT_EQ(shown.family(), QStringLiteral("MS Sans Serif"));
    // The system's default size, not the window's own font size.
    EXPECT_EQ(shown.pixelSize(), QApplication::font().pixelSize());
    EXPECT_EQ(shown.pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_NE(QFontInfo(shown).pixelSize(), QFontInfo(window->font()).pixelSize());
    EXPECT_FALSE(shown.bold());
    EXPECT_EQ(notesColor(), QColor(Qt::black));

    // The dialog starts from that font; the character set goes back into the file unchanged.
    ScriptedFontDialog dialog(FontChoice { QStringLiteral("DejaVu Sans"), 12, {}, QColor(Qt::black) });
    QTest::mouseClick(window->Button_zt, Qt::LeftButton);
    ASSERT_EQ(dialog.starts.size(), 1u);
    EXPECT_EQ(dialog.starts[0].family, QStringLiteral("MS Sans Serif"));
    EXPECT_GT(dialog.starts[0].pointSize, 0);
    // The charset read as 0 is written back as 0. The pitch is taken from the chosen face, and
    // DejaVu Sans is variable.
    EXPECT_EQ(setting("Charset").toInt(), 0);
    EXPECT_EQ(setting("Pitch").toString(), QStringLiteral("fpVariable"));
}

TEST_F(SavedStateTest, TheCurrentSiteIsStoredAndARestartMovesToItWithinTheView)
{
    open();
    // 指针 holds the zero-based row while recNo is one-based, so the third row is stored as 2.
    clickRow(2);
    ASSERT_EQ(window->ADOTable_sites.recNo(), 3);
    window->close();
    EXPECT_EQ(setting("指针").toInt(), 2);

    open();
    EXPECT_EQ(window->ADOTable_sites.recNo(), 3);
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("丙的内容"));

    // On a restart, negative or zero values go to the first row. Values past the end, 3 and 1000
    // with three rows here, go to the last row.
    const struct {
        int stored;
        int recNo;
    } cases[] = { { -2, 1 }, { -1, 1 }, { 0, 1 }, { 1, 2 }, { 3, 3 }, { 1000, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setSettings(QStringLiteral(R"("指针"=%1)").arg(c.stored));
        open();
        EXPECT_EQ(window->ADOTable_sites.recNo(), c.recNo);
    }
}

TEST_F(SavedStateTest, AnEmptyViewStoresMinusTwoAndTheRestartBeginsAtTheFirstRow)
{
    // With every site deleted, the view has no current row and -2 is stored. Once rows exist
    // again, the restart begins at the first.
    file.connection().execute(QStringLiteral(R"(DELETE FROM "链匣")"));
    open();
    window->close();
    EXPECT_EQ(setting("指针").toInt(), -2);

    file.addSite(QStringLiteral("丁站"), QStringLiteral("d.example"), QStringLiteral("丁的内容"), 1);
    file.addSite(QStringLiteral("戊站"), QStringLiteral("e.example"), QStringLiteral("戊的内容"), 1);
    open();
    EXPECT_EQ(window->ADOTable_sites.recNo(), 1);
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("丁的内容"));
}

TEST_F(SavedStateTest, NotesTypedButNotYetPostedAreStoredWhenTheWindowCloses)
{
    open();
    clickRow(1);
    window->DBMemo_nr->setFocus();
    // Ctrl+End puts the caret at the end so the text is appended. Nothing posts it before the
    // close, so the close itself must post it.
    QTest::keyClick(window->DBMemo_nr, Qt::Key_End, Qt::ControlModifier);
    test::commitText(window->DBMemo_nr, QStringLiteral("，关窗前写的"));
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "内容" FROM "链匣" WHERE "网站"='乙站')")).toString(),
        QStringLiteral("乙的内容，关窗前写的"));
    EXPECT_EQ(setting("指针").toInt(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SavedStateTest, ASiteTypedIntoTheGridIsPostedBeforeThePositionIsTaken)
{
    open();
    window->DBGrid_bg->setFocus();
    // Insert opens a new row in the grid, and closing posts it before the position is read. The
    // count of 4 rows shows it was saved.
    QTest::keyClick(window->DBGrid_bg, Qt::Key_Insert);
    test::typeText(QStringLiteral("new"));
    window->close();
    EXPECT_EQ(file.fileCount(QStringLiteral("链匣")), 4);
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "网站"='new')")).toInt(), 1);
    // The new row stood before the first one; once posted it is a row like any other.
    EXPECT_EQ(setting("指针").toInt(), 0);
}

TEST_F(SavedStateTest, ASearchTextTypedBeforeClosingIsStoredWithTheWindowState)
{
    open();
    // Only typing, without Return, so no search runs. The text is still written to 搜索内容 when the
    // window closes.
    QTest::mouseClick(window->DBEdit_ssnr, Qt::LeftButton);
    QTest::keyClicks(window->DBEdit_ssnr, QStringLiteral("example"));
    window->close();
    EXPECT_EQ(setting("搜索内容").toString(), QStringLiteral("example"));
}

TEST_F(SavedStateTest, AFailedSaveKeepsTheWindowOpenAndIsReported)
{
    open();
    // Deleting the settings row makes the save fail. The close is then refused and exactly one
    // error box is shown.
    file.connection().execute(QStringLiteral(R"(DELETE FROM "初始化")"));
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
}

// These need the sort, the group choice and the search of the main window.

TEST_F(SavedStateTest, TheSortAndItsMarkerComeBackAfterARestart)
{
    // The first title click sorts by 网站 ascending and the second descending. The sort text goes to
    // 索引, and the restart brings back both the sort and the ▼ marker on the title.
    open();
    clickTitle();
    clickTitle();
    ASSERT_EQ(window->ADOTable_sites.sortText(), QStringLiteral("网站 DESC"));
    window->close();
    EXPECT_EQ(setting("索引").toString(), QStringLiteral("网站 DESC"));

    open();
    EXPECT_EQ(window->ADOTable_sites.indexFieldNames(), QStringLiteral("网站 DESC"));
    EXPECT_EQ(window->DBGrid_bg->title(0), QStringLiteral("网站 ▼"));
}

TEST_F(SavedStateTest, TheGroupShownComesBackAfterARestart)
{
    open();
    window->DBLookupComboBox_fz->setFocus();
    // Two Down presses in the group box reach 学习, which leaves one row in view and is stored in 分组
    // as 2.
    QTest::keyClick(window->DBLookupComboBox_fz, Qt::Key_Down);
    QTest::keyClick(window->DBLookupComboBox_fz, Qt::Key_Down);
    ASSERT_EQ(window->DBLookupComboBox_fz->text(), QStringLiteral("学习"));
    ASSERT_EQ(window->ADOTable_sites.recordCount(), 1);
    window->close();
    EXPECT_EQ(setting("分组").toInt(), 2);

    open();
    EXPECT_EQ(window->DBLookupComboBox_fz->text(), QStringLiteral("学习"));
    EXPECT_EQ(window->ADOTable_sites.recordCount(), 1);
    EXPECT_EQ(window->DBMemo_nr->toPlainText(), QStringLiteral("乙的内容"));
}

TEST_F(SavedStateTest, ASearchInForceIsNotRestoredAndThePositionCountsTheWholeView)
{
    open();
    QTest::mouseClick(window->DBEdit_ssnr, Qt::LeftButton);
    QTest::keyClicks(window->DBEdit_ssnr, QStringLiteral("c.example"));
    // Return runs the search, which leaves one row in view, and 0 is stored for it. On restart the
    // text is back in its box, but the search is not applied: all three rows show, and the first
    // is current.
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Return);
    ASSERT_EQ(window->ADOTable_sites.recordCount(), 1);
    window->close();
    EXPECT_EQ(setting("指针").toInt(), 0);

    open();
    EXPECT_EQ(window->ADOTable_sites.recordCount(), 3);
    EXPECT_EQ(window->ADOTable_sites.recNo(), 1);
    EXPECT_EQ(window->DBEdit_ssnr->text(), QStringLiteral("c.example"));
}
