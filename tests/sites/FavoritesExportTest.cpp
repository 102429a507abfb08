/*
 * Tests exporting the grid's current view to the Favorites folder, one .url shortcut per site. The
 * fixture points platform::FavoritesFolder's home lookup at a fresh temporary folder for each
 * test, so every shortcut lands under home/Favorites/<group name>. exportView opens the grid's
 * pop-up menu with a synthetic right click and chooses the export item with the keyboard. The
 * helpers read shortcuts and folder listings back from disk. The tests check file names and bytes,
 * the update of existing shortcuts, and empty groups. They also check error boxes for names that
 * are no file name or that lead outside the folder, and the current row and stored position
 * afterwards.
 */
#include "MainWindowFixture.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "platform/FavoritesFolder.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>

using namespace lianxia;

namespace {

// The main window with its Favorites folder in a temporary home, never in a real one.
class FavoritesExportTest : public test::MainWindowTest {
protected:
    FavoritesExportTest()
    {
        // The lambda captures this, so it is valid only while the fixture lives.
        platform::FavoritesFolder::setHomeLookup([this] { return home.path(); });
    }
    // Clears the lookup in the destructor body, which runs before the home member is destroyed, so
    // no later test can call a lambda that holds a dead fixture.
    ~FavoritesExportTest() override { platform::FavoritesFolder::setHomeLookup({}); }

    // With the default empty relative path this is the Favorites folder itself, ending in a slash.
    QString favorites(const QString& relative = {}) const
    {
        return home.path() + QStringLiteral("/Favorites/") + relative;
    }

    QByteArray shortcut(const QString& relative) const
    {
        QFile written(favorites(relative));
        // A missing or unreadable shortcut yields "(none)", so the comparison fails with a
        // readable value instead of an empty array.
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("(none)");
    }

    QStringList filesIn(const QString& relative) const
    {
        // Sorted by name with hidden entries included, so an expected list must match exactly,
        // including any stray file or folder.
        return QDir(favorites(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Picks "添加到收藏夹" from the grid's pop-up menu, opened with a right click on a row.
    void exportView(int row = 0)
    {
        QWidget* viewport = window->DBGrid_bg->viewport();
        // Targets the centre of the given row's first cell, so the right click lands on that row
        // and not only on the viewport.
        const QPoint at = window->DBGrid_bg->visualRect(window->DBGrid_bg->model()->index(row, 0)).center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &rightClick);
        // Asserts inside this helper end only the helper on failure; the calling test carries on
        // with its checks.
        ASSERT_TRUE(window->PopupMenu_sites->isVisible());
        QTest::keyClick(window->PopupMenu_sites, Qt::Key_Down);
        QTest::keyClick(window->PopupMenu_sites, Qt::Key_Down);
        QTest::keyClick(window->PopupMenu_sites, Qt::Key_Return);
    }

    void clickRow(int row)
    {
        QTest::mouseClick(window->DBGrid_bg->viewport(), Qt::LeftButton, {},
            window->DBGrid_bg->visualRect(window->DBGrid_bg->model()->index(row, 0)).center());
    }

    int storedPosition() const { return stored(QStringLiteral(R"(SELECT "指针" FROM "初始化")")).toInt(); }

    // A new empty folder for each test, removed when the fixture goes.
    QTemporaryDir home;
};

QByteArray shortcutOf(const char* address)
{
    // Bytes expected in a newly written shortcut, with CR LF line ends: for "b.example" it is
    // "[InternetShortcut]\r\nURL=b.example\r\nl".
    return QByteArray("[InternetShortcut]\r\nURL=") + address + QByteArray("\r\n");
}

} // namespace

TEST_F(FavoritesExportTest, EverySiteOfTheViewBecomesAShortcutAndTheCurrentSiteStays)
{
    // Two sites named 同名 map to one file, and the later one's address, second.example, is the one
    // left. 空址 has no address and gets no file.
    file.addSite(QStringLiteral("同名"), QStringLiteral("http://first.example"), {}, 1);
    file.addSite(QStringLiteral("空址"), QString(), {}, 2);
    file.addSite(QStringLiteral("同名"), QStringLiteral("http://second.example"), {}, 2);
    open();
    // Makes the second row current, so the test can check that the export leaves it current after
    // moving through every site.
    clickRow(1);
    exportView(1);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(filesIn(QStringLiteral("全部")),
        (QStringList { QStringLiteral("丙站.url"), QStringLiteral("乙站.url"), QStringLiteral("同名.url"),
            QStringLiteral("甲站.url") }));
    EXPECT_EQ(shortcut(QStringLiteral("全部/甲站.url")), shortcutOf("http://a.example"));
    // The address as stored, without a scheme added.
    EXPECT_EQ(shortcut(QStringLiteral("全部/乙站.url")), shortcutOf("b.example"));
    EXPECT_EQ(shortcut(QStringLiteral("全部/同名.url")), shortcutOf("http://second.example"));
    EXPECT_EQ(window->ADOTable_sites.recNo(), 2);
    EXPECT_EQ(storedPosition(), 1);
}

TEST_F(FavoritesExportTest, ExportingAgainReplacesOnlyTheAddresses)
{
    open();
    ASSERT_TRUE(QDir().mkpath(favorites(QStringLiteral("全部"))));
    QFile existing(favorites(QStringLiteral("全部/甲站.url")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // An existing shortcut with an extra key and a second section, which the export must leave as
    // they are.
    existing.write("[InternetShortcut]\r\nURL=http://old.example\r\nIconIndex=1\r\n[DEFAULT]\r\nBASEURL=x\r\n");
    existing.close();

    exportView();
    // Only the URL value changes; IconIndex and the [DEFAULT] section stay byte for byte.
    EXPECT_EQ(shortcut(QStringLiteral("全部/甲站.url")),
        QByteArray("[InternetShortcut]\r\nURL=http://a.example\r\nIconIndex=1\r\n[DEFAULT]\r\nBASEURL=x\r\n"));
    EXPECT_EQ(shortcut(QStringLiteral("全部/乙站.url")), shortcutOf("b.example"));
}

TEST_F(FavoritesExportTest, AGroupGoesIntoItsOwnFolderAndAnEmptyGroupLeavesItEmpty)
{
    // An extra group numbered 3 with no sites in it.
    file.addGroup(3, QStringLiteral("空组"));
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("工作"));
    exportView();
    EXPECT_EQ(
        filesIn(QStringLiteral("工作")), (QStringList { QStringLiteral("丙站.url"), QStringLiteral("甲站.url") }));

    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral("空组"));
    exportView();
    // The group's folder is made even though there is no site to write into it.
    EXPECT_TRUE(QFileInfo(favorites(QStringLiteral("空组"))).isDir());
    EXPECT_TRUE(filesIn(QStringLiteral("空组")).isEmpty());
    EXPECT_EQ(storedPosition(), -2);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FavoritesExportTest, ASiteNameThatIsNoFileNameStopsTheExportOnThatSite)
{
    // Comes after the fixture's three sites and before 丁站 in the view, so the export reaches it
    // fourth and never gets to 丁站.
    file.addSite(QStringLiteral("a/b"), QStringLiteral("http://slash.example"), {}, 1);
    file.addSite(QStringLiteral("丁站"), QStringLiteral("http://d.example"), {}, 1);
    open();
    exportView();

    // A single error box: the export stops at the failing site instead of reporting each one after
    // it.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Unable to write to ") + favorites(QStringLiteral("全部/a/b.url.")));
    // Written before the failing site, and not after it; the failing site is current.
    EXPECT_EQ(filesIn(QStringLiteral("全部")),
        (QStringList { QStringLiteral("丙站.url"), QStringLiteral("乙站.url"), QStringLiteral("甲站.url") }));
    EXPECT_EQ(window->ADOTable_sites.asString(QStringLiteral("网站")), QStringLiteral("a/b"));
}

TEST_F(FavoritesExportTest, AGroupNameLeadingOutOfTheFavoritesFolderWritesNothing)
{
    // A group called ".." would put its folder in the home folder itself, beside Favorites.
    file.addGroup(3, QStringLiteral(".."));
    file.addSite(QStringLiteral("外站"), QStringLiteral("http://out.example"), {}, 3);
    open();
    test::pickInCombo(window->DBLookupComboBox_fz, QStringLiteral(".."));
    exportView();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Unable to write to ") + favorites(QStringLiteral("../外站.url.")));
    // Nothing is written beside Favorites: the home folder holds only that folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("Favorites") });
    // Favorites itself stays empty as well.
    EXPECT_TRUE(filesIn(QString()).isEmpty());
}

TEST_F(FavoritesExportTest, WithoutAHomeFolderNothingIsExportedAndTheUserIsTold)
{
    // Overrides the fixture's lookup for this test only; the destructor still clears it
    // afterwards.
    platform::FavoritesFolder::setHomeLookup([] { return QString(); });
    open();
    clickRow(2);
    exportView(2);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Information);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("信息"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("找不到当前用户的主目录,网站没有添加到收藏夹!"));
    // Not even the Favorites folder is created.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
    // The stored position and the current third row stay as they were before the export.
    EXPECT_EQ(storedPosition(), 2);
    EXPECT_EQ(window->ADOTable_sites.recNo(), 3);
}
