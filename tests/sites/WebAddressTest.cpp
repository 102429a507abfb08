/*
 * Checks how the main window opens a site's address: dakai puts a scheme in front of text that
 * lacks one, and both the address label and the grid's pop-up menu pass the current site's address
 * on. OpenedUrls replaces the http, https and ftp handlers of QDesktopServices for the life of
 * each test fixture, recording each URL instead of opening it. Tests read its urls list. The
 * helpers find a grid row by the rectangle of its first cell and drive the pop-up menu with the
 * keyboard.
 */
#include "MainWindowFixture.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBMemo.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QUrl>

using namespace lianxia;

namespace {

// Stands in for the desktop: records every address handed over instead of opening it.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // With a handler set for a scheme, QDesktopServices::openUrl calls the slot named "open" on
    // this object instead of the system, so open must remain a slot.
    OpenedUrls()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unsetting in the destructor keeps the handlers from pointing at this object after it is
    // gone.
    ~OpenedUrls() override
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    // Only these three schemes are caught; a URL with any other scheme would go to the real
    // desktop.
    inline static const QStringList kSchemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp") };
};

class WebAddressTest : public test::MainWindowTest {
protected:
    void clickRow(int row)
    {
        QWidget* viewport = window->DBGrid_bg->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCentre(row));
    }

    QPoint rowCentre(int row) const
    {
        return window->DBGrid_bg->visualRect(window->DBGrid_bg->model()->index(row, 0)).center();
    }

    // A right click on a row of the grid opens its pop-up menu; the item is picked with the keys.
    void pickFromPopUp(int row, int item)
    {
        QWidget* viewport = window->DBGrid_bg->viewport();
        const QPoint at = rowCentre(row);
        // The menu is opened by a context-menu event sent straight to the viewport at the row's
        // centre, with its global position mapped from that point.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &rightClick);
        ASSERT_TRUE(window->PopupMenu_sites->isVisible());
        // Down is pressed item+1 times: the first press highlights entry 0, so entry 0 needs one
        // press and entry n needs n+1.
        for (int i = 0; i <= item; ++i)
            QTest::keyClick(window->PopupMenu_sites, Qt::Key_Down);
        QTest::keyClick(window->PopupMenu_sites, Qt::Key_Return);
        // Return triggers the highlighted entry, and the menu must then be closed.
        EXPECT_FALSE(window->PopupMenu_sites->isVisible());
    }

    OpenedUrls opened;
};

} // namespace

TEST_F(WebAddressTest, AnAddressWithoutHttpOrFtpInFrontOpensAsAWebAddress)
{
    open();
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {
        { "b.example", "http://b.example" },
        { "http://a.example/x?y=1", "http://a.example/x?y=1" },
        { "https://s.example", "https://s.example" },
        { "ftp://c.example/pub", "ftp://c.example/pub" },
        // Letter case counts: this gets a scheme in front like any other text.
        { "HTTP://UPPER.example", "http://HTTP://UPPER.example" },
        { "www.例子.example/路径", "http://www.例子.example/路径" },
        // Never a bare name the desktop would look for as a local file.
        { "ftp.example.org", "ftp://ftp.example.org" },
        { "httpbin.example", "http://httpbin.example" },
    };
    for (const auto& c : cases) {
        opened.urls.clear();
        window->dakai(QString::fromUtf8(c.stored));
        ASSERT_EQ(opened.urls.size(), 1) << c.stored;
        EXPECT_EQ(opened.urls[0], QUrl(QString::fromUtf8(c.opened), QUrl::TolerantMode)) << c.stored;
    }
    opened.urls.clear();
    // An empty address opens nothing at all.
    window->dakai(QString());
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(WebAddressTest, TheLabelAndThePopUpItemOpenTheCurrentSitesAddress)
{
    // The site with an empty address lands at row 3, the row used below for the no-address case.
    file.addSite(QStringLiteral("空址站"), QString(), QString(), 1);
    open();
    clickRow(1);
    QTest::mouseClick(window->Label_sites, Qt::LeftButton);
    EXPECT_EQ(opened.urls, QList<QUrl> { QUrl(QStringLiteral("http://b.example")) });

    clickRow(2);
    // Entry 0 of the pop-up menu opens the address of row 2, the current site.
    pickFromPopUp(2, 0);
    EXPECT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.value(1), QUrl(QStringLiteral("ftp://c.example")));

    // A site without an address opens nothing, and a press that ends elsewhere is no click.
    clickRow(3);
    QTest::mouseClick(window->Label_sites, Qt::LeftButton);
    clickRow(0);
    QTest::mousePress(window->Label_sites, Qt::LeftButton);
    // The release at (-20,-20) lies outside the label, so the press on it never counts as a click.
    QTest::mouseRelease(window->Label_sites, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(opened.urls.size(), 2);
    // No message box appears for the empty address either.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WebAddressTest, TheLabelLooksLikeALinkWhileTheMouseIsOverIt)
{
    open();
    QLabel* label = window->Label_sites;
    QTest::mouseMove(label);
    // While hovered, the label turns pure blue and underlined; moving to another widget restores
    // black text without an underline.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().underline());
    QTest::mouseMove(window->DBMemo_nr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(label->font().underline());
}

#include "WebAddressTest.moc"
