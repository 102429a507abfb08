/*
 * Builds the password-change dialog and checks three things in turn, stopping at the first
 * refusal: the old password against the stored digest, the two new entries against each other, and
 * the new password's code page 936 byte length against kSignInPasswordBytes. Only when all three
 * pass is the digest from jiami of the new password written to the "密码" column, so a refused
 * attempt changes nothing in the user row. Each refusal shows a message, clears only the fields
 * concerned and leaves the dialog open.
 */
#include "account/Unit_xgmm.h"

#include "account/AccountDialog.h"
#include "account/Digest.h"
#include "data/Table.h"
#include "platform/CodePage936.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lianxia::account {

using platform::ui::guarded;
using platform::ui::MessageBoxes;

TForm_xgmm::TForm_xgmm(data::Table& ADOTable_yhb, QWidget* parent)
    : QDialog(parent)
    , m_ADOTable_yhb(ADOTable_yhb)
{
    setUpAccountDialog(this, "Form_xgmm", QStringLiteral("修改密码"), 244, 114);
    createControls();
}

void TForm_xgmm::createControls()
{
    Label3 = place<QLabel>(this, "Label3", 11, 13, 42, 12);
    Label3->setText(QStringLiteral("旧密码:"));
    Label2 = place<QLabel>(this, "Label2", 11, 36, 42, 12);
    Label2->setText(QStringLiteral("新密码:"));
    Label4 = place<QLabel>(this, "Label4", 11, 58, 66, 12);
    Label4->setText(QStringLiteral("确认新密码:"));

    Edit_jmm = place<QLineEdit>(this, "Edit_jmm", 80, 9, 153, 20);
    Edit_xmm = place<QLineEdit>(this, "Edit_xmm", 80, 32, 153, 20);
    Edit_qrxmm = place<QLineEdit>(this, "Edit_qrxmm", 80, 55, 153, 20);
    for (QLineEdit* edit : { Edit_jmm, Edit_xmm, Edit_qrxmm })
        maskWithStars(edit);

    Button_dl = place<QPushButton>(this, "Button_dl", 80, 81, 60, 25);
    Button_dl->setText(QStringLiteral("确定"));
    Button_dl->setDefault(true);
    Button_qx = place<QPushButton>(this, "Button_qx", 146, 81, 60, 25);
    Button_qx->setText(QStringLiteral("取消"));

    setTabOrder(Edit_jmm, Edit_xmm);
    setTabOrder(Edit_xmm, Edit_qrxmm);
    setTabOrder(Edit_qrxmm, Button_dl);
    setTabOrder(Button_dl, Button_qx);
    Edit_jmm->setFocus();

    // Button_dlClick reads and writes the user row, so it runs inside guarded with the dialog as
    // parent; 取消 touches no data and is connected directly.
    connect(Button_dl, &QPushButton::clicked, this, [this] { guarded([this] { Button_dlClick(); }, this); });
    // Esc comes to 取消 through reject(), which closes the dialog the same way.
    connect(Button_qx, &QPushButton::clicked, this, [this] { Button_qxClick(); });
}

void TForm_xgmm::Button_dlClick()
{
    // On a wrong old password, the new entries are left as typed and only the old field is
    // cleared.
    if (!passwordMatches(m_ADOTable_yhb, Edit_jmm->text())) {
        MessageBoxes::information(this, QStringLiteral("密码错误,请重新输入!"));
        Edit_jmm->clear();
        Edit_jmm->setFocus();
        return;
    }
    // The texts are compared exactly, so entries that differ only by a trailing space are a
    // mismatch.
    if (Edit_xmm->text() != Edit_qrxmm->text()) {
        askForNewPasswordAgain(QStringLiteral("您两次输入的新密码不匹配,请重新输入!"));
        return;
    }
    // The limit counts bytes, not characters: against the 20 bytes of the message, 10 Chinese
    // characters (20 bytes) pass and 11 (22 bytes) are refused.
    if (platform::cp936Length(Edit_xmm->text()) > kSignInPasswordBytes) {
        askForNewPasswordAgain(QStringLiteral("新密码不能超过20个字节(一个汉字占两个字节),请重新输入!"));
        return;
    }
    storeUserColumn(m_ADOTable_yhb, QStringLiteral("密码"), jiami(Edit_xmm->text()));
    MessageBoxes::information(this, QStringLiteral("修改密码成功!"));
    close();
}

// The old password has already passed at this point, so it stays filled and only the two new
// fields are cleared.
void TForm_xgmm::askForNewPasswordAgain(const QString& message)
{
    MessageBoxes::information(this, message);
    Edit_xmm->clear();
    Edit_qrxmm->clear();
    Edit_xmm->setFocus();
}

void TForm_xgmm::Button_qxClick()
{
    close();
}

} // namespace lianxia::account
