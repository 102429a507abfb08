/*
 * Tests the about dialog TForm_gy opened over a shown owner window: its layout, its two link
 * labels, how a link looks under the mouse, and which clicks close it. UrlRecorder takes the http
 * and mailto addresses through QDesktopServices URL handlers, so nothing is really opened, and
 * RecordedBoxes answers any message box. openDialog waits until the dialog is the active window.
 * dialogFreed delivers deferred deletes, so a dialog that closed itself shows as a null QPointer,
 * and TearDown deletes whatever is left.
 */
#include "WidgetTestSupport.h"
#include "platform/ui/LinkLook.h"
#include "about/Unit_gy.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using lianxia::about::TForm_gy;

namespace {

// Takes the addresses the dialog hands to the system instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Handlers are registered per scheme and named by slot, so openUrl has to stay a slot; the
    // destructor unregisters them so later tests are not routed to a freed recorder.
    UrlRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
    }
    ~UrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }
    QStringList opened;

public slots:
    void openUrl(const QUrl& url) { opened << url.toString(); }
};

class AboutDialog : public ::testing::Test {
protected:
    AboutDialog()
    {
        owner = std::make_unique<QWidget>();
        // A fixed, known place for the owner lets a test check that the dialog is centred on it.
        owner->setGeometry(100, 100, 500, 400);
        owner->show();
    }

    void openDialog()
    {
        dialog = new TForm_gy(owner.get());
        dialog->open();
        // An ASSERT here returns only from this helper, not from the calling test, which goes on
        // after a failed wait.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog; }));
    }

    QLabel* label(const char* name) const { return dialog->findChild<QLabel*>(QString::fromLatin1(name)); }

    // Any colour besides blue or black is reported on its own, instead of merely making the label
    // count as not a link.
    static bool looksLikeALink(const QLabel* label)
    {
        const QColor colour = label->palette().color(QPalette::WindowText);
        EXPECT_TRUE(colour == Qt::blue || colour == Qt::black) << colour.name().toStdString();
        return colour == Qt::blue && label->font().underline();
    }
    static bool atRest(const QLabel* label)
    {
        return label->palette().color(QPalette::WindowText) == Qt::black && !label->font().underline();
    }

    // Mouse moves go through the dialog's window, which tells each control when the mouse
    // enters and leaves it.
    void hover(QLabel* target) { moveTo(target->mapTo(dialog, target->rect().center())); }
    void moveTo(QPoint where) { QTest::mouseMove(dialog->windowHandle(), where); }
    // A place of the dialog that no control covers.
    static constexpr QPoint kFreeArea { 230, 70 };

    bool dialogFreed()
    {
        // The QPointer turns null only once the dialog has been scheduled for deletion and these
        // posted deferred deletes are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    // Deleting a null QPointer's data does nothing, so a dialog that already freed itself is not
    // deleted twice.
    void TearDown() override { delete dialog.data(); }

    UrlRecorder urls;
    lianxia::test::RecordedBoxes boxes;
    std::unique_ptr<QWidget> owner;
    QPointer<TForm_gy> dialog;
};

} // namespace

TEST_F(AboutDialog, ShowsNameIconAndContactsOverTheMainWindow)
{
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("关于 链匣"));
    EXPECT_EQ(dialog->size(), QSize(248, 109));
    EXPECT_EQ(dialog->geometry().center(), owner->geometry().center());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint) && flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Each row gives a label's object name, geometry, text and tooltip; an empty hint means the
    // label has no tooltip.
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
        const char* hint;
    } labels[] = {
        { "Label_bwl", { 12, 16, 83, 12 }, "链匣 1.0", "" },
        { "Label_zhy", { 12, 39, 132, 12 }, "主页：www.example.org", "访问主页" },
        { "Label_email", { 12, 62, 131, 12 }, "电邮：lx@example.org", "给作者发邮件" },
        { "Label_tel", { 12, 85, 251, 12 }, "手机：000-0000-0000 微信同 支持定制", "" },
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        QLabel* control = label(l.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), l.geometry);
        EXPECT_EQ(control->text(), QString::fromUtf8(l.text));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(l.hint));
        EXPECT_EQ(control->font().family(), QStringLiteral("宋体"));
        EXPECT_EQ(control->font().pixelSize(), 12);
    }
    // Only the two link labels get the pointing-hand cursor, and both start at rest: black and not
    // underlined.
    for (const char* link : { "Label_zhy", "Label_email" }) {
        EXPECT_EQ(label(link)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(atRest(label(link)));
    }
    QLabel* image = label("Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(188, 15, 32, 32));
    EXPECT_FALSE(image->pixmap().toImage().isNull());
}

TEST_F(AboutDialog, LinksOpenTheHomePageAndAMailAndTheDialogStays)
{
    openDialog();
    QTest::mouseClick(label("Label_zhy"), Qt::LeftButton);
    QTest::mouseClick(label("Label_email"), Qt::LeftButton);
    // The mail link carries a subject; after both clicks the dialog must still be open and no
    // message box shown.
    EXPECT_EQ(urls.opened,
        (QStringList {
            QStringLiteral("http://www.example.org"), QStringLiteral("mailto:lx@example.org?subject=网友来信") }));
    EXPECT_FALSE(dialogFreed());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AboutDialog, ALinkLooksLikeOneOnlyWhileTheMouseIsOverIt)
{
    openDialog();
    QLabel* const others[] = { label("Label_bwl"), label("Label_tel") };
    // The other labels' colour is taken before any hovering, so the check is that hovering leaves
    // it unchanged, whatever it is.
    const QColor otherColour = others[0]->palette().color(QPalette::WindowText);
    for (const char* name : { "Label_zhy", "Label_email" }) {
        SCOPED_TRACE(name);
        QLabel* link = label(name);
        hover(link);
        EXPECT_TRUE(looksLikeALink(link));
        moveTo(kFreeArea);
        EXPECT_TRUE(atRest(link));
    }
    // Straight from one link to the other.
    hover(label("Label_zhy"));
    hover(label("Label_email"));
    // The mouse goes from one link to the other with no free area between, so leaving the first
    // must still put it back at rest.
    EXPECT_TRUE(atRest(label("Label_zhy")));
    EXPECT_TRUE(looksLikeALink(label("Label_email")));
    for (QLabel* other : others) {
        hover(other);
        EXPECT_EQ(other->palette().color(QPalette::WindowText), otherColour);
        EXPECT_FALSE(other->font().underline());
    }
    // Hovering the other labels has moved the mouse off the mail link, so it must be back at rest.
    EXPECT_TRUE(atRest(label("Label_email")));
}

TEST(LinkLook, KeepsTheOtherFontStyles)
{
    // showLinkLook must change only the underline, keeping bold and italic, whether turned on or
    // off.
    QLabel label;
    QFont font = label.font();
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    for (const bool on : { true, false }) {
        lianxia::platform::ui::showLinkLook(&label, on);
        EXPECT_EQ(label.font().underline(), on);
        EXPECT_TRUE(label.font().bold() && label.font().italic());
    }
}

TEST_F(AboutDialog, AClickOnTheVersionTelephoneIconOrFreeAreaClosesIt)
{
    // An empty name means a click on the dialog itself at kFreeArea; each pass opens a new dialog
    // because the click frees the previous one.
    for (const char* target : { "Label_bwl", "Label_tel", "Image", "" }) {
        SCOPED_TRACE(target);
        openDialog();
        if (*target)
            QTest::mouseClick(label(target), Qt::LeftButton);
        else
            QTest::mouseClick(dialog, Qt::LeftButton, {}, kFreeArea);
        EXPECT_TRUE(dialogFreed());
    }
    // None of these clicks may hand an address to the system.
    EXPECT_TRUE(urls.opened.isEmpty());
}

TEST_F(AboutDialog, ASecondDialogStartsWithBothLinksAtRest)
{
    openDialog();
    hover(label("Label_email"));
    ASSERT_TRUE(looksLikeALink(label("Label_email")));
    dialog->windowHandle()->close(); // the close box, with the mouse still over the link
    ASSERT_TRUE(dialogFreed());

    // The second dialog is a new object, so the link look of the first, closed under the mouse,
    // must not reach it.
    openDialog();
    EXPECT_TRUE(atRest(label("Label_zhy")));
    EXPECT_TRUE(atRest(label("Label_email")));
}

#include "AboutDialogTest.moc"
