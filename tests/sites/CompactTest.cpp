/*
 * Tests the compact button on the main window against a data file that has free pages. The fixture
 * fills the file with 60 large sites and deletes them before the window opens, so compacting has
 * space to give back. It then adds a fourth site and a fourth group. Each test clicks the button
 * and compares what it saved beforehand with the result: the stored rows, the file size, the
 * folder's files, and the window's filter, sort, current row and place. The last test blocks the
 * temporary copy with a folder, then checks that the failure is reported and the window shows its
 * data again.
 */
#include "MainWindowFixture.h"
#include "data/Statement.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>

using namespace lianxia;

namespace {

// The main window on a data file with free pages: sites added and deleted before it opens.
class CompactTest : public test::MainWindowTest {
protected:
    CompactTest()
    {
        // Wraps the 60 inserts of 2000-character notes in one transaction; the DELETE afterwards
        // removes every 旧站 row, leaving their pages unused in the file.
        file.connection().execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 60; ++i)
            file.addSite(
                QStringLiteral("旧站%1").arg(i), QStringLiteral("old.example"), QString(2000, QLatin1Char('x')), 2);
        file.connection().execute(QStringLiteral("COMMIT"));
        file.connection().execute(QStringLiteral(R"(DELETE FROM "链匣" WHERE "网站" LIKE '旧站%')"));
        // 丁站 joins group 1 and 后加 becomes a third numbered group; both are added after the
        // deletion, so they must survive compaction too.
        file.addSite(QStringLiteral("丁站"), QStringLiteral("d.example"), QStringLiteral("丁的内容"), 1);
        file.addGroup(3, QStringLiteral("后加"));
    }

    void clickCompact() { QTest::mouseClick(window->Button_ys, Qt::LeftButton); }

    void clickRow(int row)
    {
        QTest::mouseClick(window->DBGrid_bg->viewport(), Qt::LeftButton, {},
            window->DBGrid_bg->visualRect(window->DBGrid_bg->model()->index(row, 0)).center());
    }

    QStringList shown() const
    {
        QStringList names;
        // Reads the first grid column for each row up to the table's record count, so the names
        // come in the order the current view sorts and filters them.
        for (int row = 0; row < window->ADOTable_sites.recordCount(); ++row)
            names << window->DBGrid_bg->model()->index(row, 0).data().toString();
        return names;
    }

    // Every site and group with its row key, as the file holds them.
    QString fileRows() const
    {
        // Joins every column of each site row, then each group row, so any changed, lost or
        // renumbered row changes the string. There is no ORDER BY, so before and after only match
        // while rows come back in the same order.
        return stored(
            QStringLiteral(R"(SELECT group_concat(r, ';') FROM (SELECT "id" || ',' || "网站" || ',')"
                           R"( || "网址" || ',' || "内容" || ',' || "分组" AS r FROM "链匣")"
                           R"( UNION ALL SELECT * FROM (SELECT "id" || ',' || "fz" || ',' || "分组" FROM "分组")))"))
            .toString();
    }

    // The temporary copy the compaction works with, beside the data file; the failure test expects
    // this exact path in the error text.
    QString temporary() const { return file.folder() + QStringLiteral("/lianxia.da_"); }
};

} // namespace

TEST_F(CompactTest, CompactingKeepsEveryRowAndComesBackToTheSameViewAndPlace)
{
    open();
    // A fixed geometry gives a known place for the window to come back to after compaction.
    window->setGeometry(120, 90, 700, 480);
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    QHeaderView* header = window->DBGrid_bg->horizontalHeader();
    // Clicks 10 pixels into the first header section to sort by site name; afterwards its title
    // must still read "网站 ▲".
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 5));
    // Makes the second shown site current, so a return to the first row would show up as a changed
    // site.
    clickRow(1);
    const QStringList viewBefore = shown();
    const QString siteBefore = window->ADOTable_sites.asString(QStringLiteral("网站"));
    const QRect placeBefore = window->geometry();
    const QString rowsBefore = fileRows();
    const qint64 sizeBefore = QFile(file.path()).size();

    clickCompact();

    // No message box means the compaction went through.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(fileRows(), rowsBefore);
    EXPECT_LT(QFile(file.path()).size(), sizeBefore);
    // Hidden files are listed too, so any leftover temporary file would fail this: only
    // lianxia.dat may remain.
    EXPECT_EQ(QDir(file.folder()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("lianxia.dat") });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), placeBefore);
    EXPECT_EQ(window->DBLookupComboBox_fz->currentText(), QStringLiteral("工作"));
    EXPECT_EQ(window->DBGrid_bg->title(0), QStringLiteral("网站 ▲"));
    EXPECT_EQ(shown(), viewBefore);
    EXPECT_EQ(window->ADOTable_sites.asString(QStringLiteral("网站")), siteBefore);
    // Four groups: 全部, 工作, 学习 and the 后加 added by this fixture.
    EXPECT_EQ(window->ADOTable_fz.recordCount(), 4);
}

TEST_F(CompactTest, NotesBeingTypedAreDroppedAndASearchGivesWayToItsGroup)
{
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    window->DBEdit_ssnr->setFocus();
    // Searching "d.ex" with Return narrows the view to 丁站 alone, checked before compacting.
    QTest::keyClicks(window->DBEdit_ssnr, QStringLiteral("d.ex"));
    QTest::keyClick(window->DBEdit_ssnr, Qt::Key_Return);
    ASSERT_EQ(shown(), QStringList { QStringLiteral("丁站") });
    window->DBMemo_nr->setFocus();
    // Committed into the notes but never posted, so compaction has to drop it rather than write
    // it.
    test::commitText(window->DBMemo_nr, QStringLiteral("没存的字"));

    clickCompact();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "内容" FROM "链匣" WHERE "网站"='丁站')")).toString(),
        QStringLiteral("丁的内容"));
    // The search is gone and the group 工作 is shown again, with all three of its sites in insertion
    // order.
    EXPECT_EQ(shown(), (QStringList { QStringLiteral("甲站"), QStringLiteral("丙站"), QStringLiteral("丁站") }));
    EXPECT_FALSE(window->DBMemo_nr->toPlainText().contains(QStringLiteral("没存的字")));
}

TEST_F(CompactTest, AFailedCompactionIsReportedAndTheWindowShowsItsDataAgain)
{
    // A folder where the copy has to go: it is not the program's to remove.
    ASSERT_TRUE(QDir(file.folder()).mkpath(QStringLiteral("lianxia.da_/inside")));
    open();
    // The third row is made current; recNo 3 is expected back after the failure.
    clickRow(2);
    const QString rowsBefore = fileRows();

    clickCompact();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("链匣"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("无法删除压缩用的临时文件“%1”.").arg(temporary()));
    EXPECT_EQ(fileRows(), rowsBefore);
    // The blocking folder and its content are still there after the failed attempt.
    EXPECT_TRUE(QFileInfo(temporary() + QStringLiteral("/inside")).isDir());
    // All four sites are shown again, with the same current row and an open connection.
    EXPECT_EQ(shown().size(), 4);
    EXPECT_EQ(window->ADOTable_sites.recNo(), 3);
    EXPECT_TRUE(window->ADOConnection_sites.isOpen());
}
