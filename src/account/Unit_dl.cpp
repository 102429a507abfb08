#include "account/Unit_dl.h"

#include "account/AccountDialog.h"
#include "account/Digest.h"
#include "data/Table.h"
#include "platform/ProgramInfo.h"
#include "platform/ui/Cp936LengthValidator.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ReadOnlyEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lianxia::account {

using platform::ui::MessageBoxes;

namespace {

// Every this many wrong passwords in a row, the dialog says whom to call.
constexpr int kTriesBeforeHint = 3;

} // namespace

TForm_dl::TForm_dl(
    data::Table& ADOTable_yhb, std::function<void()> showMainWindow, std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent)
    , m_ADOTable_yhb(ADOTable_yhb)
    , m_showMainWindow(std::move(showMainWindow))
    , m_endProgram(std::move(endProgram))
{
    setObjectName(QStringLiteral("Form_dl"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A caption and nothing else: no system menu, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("登录"));
    setFont(platform::ui::designFont(QStringLiteral("宋体"), -12));
    setFixedSize(228, 93);
    createControls();

    QRect frame(QPoint(), size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());

    FormCreate();
}

void TForm_dl::createControls()
{
    Label1 = place<QLabel>(this, "Label1", 19, 11, 42, 12);
    Label1->setText(QStringLiteral("用户名:"));
    Label3 = place<QLabel>(this, "Label3", 19, 34, 30, 12);
    Label3->setText(QStringLiteral("密码:"));

    Edit_yhm = place<QLineEdit>(this, "Edit_yhm", 63, 9, 146, 20);
    platform::ui::makeReadOnly(Edit_yhm);

    Edit_mm = place<QLineEdit>(this, "Edit_mm", 63, 32, 146, 20);
    Edit_mm->setEchoMode(QLineEdit::Password);
    // The style's own mask character is a bullet; this dialog shows "*".
    Edit_mm->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Edit_mm->setValidator(new platform::ui::Cp936LengthValidator(kSignInPasswordBytes, Edit_mm));

    Button_dl = place<QPushButton>(this, "Button_dl", 63, 58, 60, 25);
    Button_dl->setText(QStringLiteral("登录"));
    Button_dl->setDefault(true);
    Button_qx = place<QPushButton>(this, "Button_qx", 128, 58, 60, 25);
    Button_qx->setText(QStringLiteral("取消"));

    setTabOrder(Edit_mm, Button_dl);
    setTabOrder(Button_dl, Button_qx);
    setTabOrder(Button_qx, Edit_yhm);
    Edit_mm->setFocus();

    connect(Button_dl, &QPushButton::clicked, this, &TForm_dl::Button_dlClick);
    connect(Button_qx, &QPushButton::clicked, this, &TForm_dl::Button_qxClick);
}

// A user row that cannot be read leaves no way in: the error is shown and the program ends.
template <typename Handler> void TForm_dl::readingUserRow(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        platform::ui::reportError(error, isVisible() ? this : nullptr);
        endProgram();
    }
}

void TForm_dl::FormCreate()
{
    readingUserRow([this] {
        Edit_yhm->setText(m_ADOTable_yhb.asString(QStringLiteral("用户")));
        // The password field is still empty: this is the check for "no password set".
        if (passwordMatches())
            signIn();
        else
            show();
    });
}

void TForm_dl::Button_dlClick()
{
    readingUserRow([this] {
        if (passwordMatches()) {
            signIn();
            return;
        }
        MessageBoxes::information(this, QStringLiteral("密码错误,请重新输入!"));
        Edit_mm->clear();
        Edit_mm->setFocus();
        ++cishu;
        if (cishu > kTriesBeforeHint) {
            MessageBoxes::information(this,
                QStringLiteral("如果重试仍无法进入系统,请联系作者!\r\n电话:") + platform::ProgramInfo::telephone()
                    + QStringLiteral(" 微信同步."));
            cishu = 0;
        }
    });
}

void TForm_dl::Button_qxClick()
{
    endProgram();
}

// Esc comes here through the dialog's own key handling.
void TForm_dl::reject()
{
    Button_qxClick();
}

void TForm_dl::closeEvent(QCloseEvent* event)
{
    // QDialog would turn the close into reject(); this dialog decides by itself.
    FormClose();
    event->accept();
}

void TForm_dl::FormClose()
{
    // Closed by the window system before the user got in: end as 取消 does.
    if (m_outcome == Outcome::Waiting)
        endProgram();
}

bool TForm_dl::passwordMatches() const
{
    return jiami(Edit_mm->text()) == m_ADOTable_yhb.asString(QStringLiteral("密码"));
}

void TForm_dl::signIn()
{
    m_outcome = Outcome::SignedIn;
    m_showMainWindow();
    close();
}

void TForm_dl::endProgram()
{
    if (m_outcome != Outcome::Waiting)
        return;
    m_outcome = Outcome::Ended;
    m_endProgram();
    close();
}

} // namespace lianxia::account
