/*
 * Builds the About dialog's fixed layout of labels and the drawn program picture, centred on the
 * parent's window when there is one. An event filter on every label swallows presses and turns a
 * release over the label into a click. clicked() then sends that click to one handler per control:
 * the home-page and e-mail labels open addresses, and the others close the dialog. Mouse moves
 * over those two labels and leaving them switch their link look on and off. A click on the
 * dialog's own background closes it too.
 */
#include "about/Unit_gy.h"

#include "about/ProgramIcon.h"
#include "platform/ProgramInfo.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/LinkLook.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>

namespace lianxia::about {

using platform::ProgramInfo;
using platform::ui::guarded;
using platform::ui::showLinkLook;

namespace {

// Each label is owned by its parent, placed at a fixed pixel rectangle of the dialog's fixed size,
// and given the design font.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(platform::ui::designFont(QStringLiteral("宋体"), -12));
    return label;
}

// A click as the user means it: the left button let go while still over the control.
bool isClick(const QWidget* control, const QMouseEvent* event)
{
    // position() is relative to the control, so testing it against the control's own rect tells
    // whether the button came up still inside. A release after dragging off the control is not a
    // click.
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

// The address goes to the system's handler, which starts the browser or mail program and
// returns at once. When there is none nothing happens, and nothing is said.
void openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

} // namespace

TForm_gy::TForm_gy(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_gy"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog frame with a system menu and a close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("关于 ") + ProgramInfo::name());
    setFixedSize(248, 109);
    createControls();

    // Without a parent, the dialog keeps the placement the window system gives it.
    if (parent) {
        QRect area(QPoint(), size());
        area.moveCenter(parent->window()->geometry().center());
        setGeometry(area);
    }
}

void TForm_gy::createControls()
{
    Label_bwl = makeLabel(
        this, "Label_bwl", ProgramInfo::name() + QLatin1Char(' ') + ProgramInfo::version(), { 12, 16, 83, 12 });
    Label_zhy
        = makeLabel(this, "Label_zhy", QStringLiteral("主页：") + ProgramInfo::homePageHost(), { 12, 39, 132, 12 });
    Label_zhy->setToolTip(QStringLiteral("访问主页"));
    Label_email = makeLabel(this, "Label_email", QStringLiteral("电邮：") + ProgramInfo::email(), { 12, 62, 131, 12 });
    Label_email->setToolTip(QStringLiteral("给作者发邮件"));
    Label_tel = makeLabel(this, "Label_tel",
        QStringLiteral("手机：") + ProgramInfo::telephone() + QStringLiteral(" 微信同 支持定制"), { 12, 85, 251, 12 });

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(programPixmap());
    // The picture label is sized to its pixmap, 32 x 32 by default, with its top-left corner at
    // 188, 15.
    Image->setGeometry(QRect(QPoint(188, 15), Image->pixmap().size()));

    for (QLabel* link : { Label_zhy, Label_email }) {
        link->setCursor(Qt::PointingHandCursor);
        // Mouse tracking delivers move events without a button held down, and those moves turn the
        // link look on.
        link->setMouseTracking(true);
        showLinkLook(link, false);
    }
    // Every label takes its own clicks; left alone they would reach the dialog and close it.
    for (QLabel* label : { Label_bwl, Label_zhy, Label_email, Label_tel, Image })
        label->installEventFilter(this);
}

bool TForm_gy::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QLabel*>(watched);
    // Only the dialog's own labels are handled here; any other object goes to the default filter.
    if (!control || control->parent() != this)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses and double clicks are swallowed, so that only the release acts.
        return true;
    case QEvent::MouseButtonRelease:
        if (isClick(control, static_cast<QMouseEvent*>(event)))
            guarded([&] { clicked(control); }, this);
        // Returns true even when the release was off the label, so the dialog never receives it.
        return true;
    case QEvent::MouseMove:
        if (control == Label_zhy)
            Label_zhyMouseMove();
        else if (control == Label_email)
            Label_emailMouseMove();
        // Returning false still lets the label receive its move and leave events.
        return false;
    case QEvent::Leave:
        if (control == Label_zhy)
            Label_zhyMouseLeave();
        else if (control == Label_email)
            Label_emailMouseLeave();
        return false;
    default:
        return false;
    }
}

// Reached only by releases on the dialog's background, because the filter stops the labels'
// releases.
void TForm_gy::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(this, event))
        FormClick();
    else
        QDialog::mouseReleaseEvent(event);
}

void TForm_gy::clicked(QObject* control)
{
    if (control == Label_zhy)
        Label_zhyClick();
    else if (control == Label_email)
        Label_emailClick();
    else if (control == Label_bwl)
        Label_bwlClick();
    else if (control == Label_tel)
        Label_telClick();
    else if (control == Image)
        ImageClick();
}

void TForm_gy::Label_zhyClick()
{
    QUrl address;
    // Only a scheme and a host are set, so the address has no path.
    address.setScheme(QStringLiteral("http"));
    address.setHost(ProgramInfo::homePageHost());
    openAddress(address);
}

void TForm_gy::Label_emailClick()
{
    QUrl address;
    // The e-mail address becomes the path of a mailto URL, and the subject goes in as a query
    // item.
    address.setScheme(QStringLiteral("mailto"));
    address.setPath(ProgramInfo::email());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("网友来信"));
    address.setQuery(query);
    openAddress(address);
}

void TForm_gy::Label_zhyMouseMove()
{
    showLinkLook(Label_zhy, true);
}
void TForm_gy::Label_zhyMouseLeave()
{
    showLinkLook(Label_zhy, false);
}
void TForm_gy::Label_emailMouseMove()
{
    showLinkLook(Label_email, true);
}
void TForm_gy::Label_emailMouseLeave()
{
    showLinkLook(Label_email, false);
}

// Clicks on the background, the picture, the name line and the telephone line all close the
// dialog, which WA_DeleteOnClose then frees.
void TForm_gy::FormClick()
{
    close();
}
void TForm_gy::ImageClick()
{
    close();
}
void TForm_gy::Label_bwlClick()
{
    close();
}
void TForm_gy::Label_telClick()
{
    close();
}

} // namespace lianxia::about
