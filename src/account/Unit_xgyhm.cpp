/*
 * Builds the user-name dialog: the current name is shown read-only, and a new name is written to
 * the "用户" column only after the typed password matches the stored digest. The current name is
 * read once, in the constructor. It is not read again while the dialog is open.
 */
#include "account/Unit_xgyhm.h"

#include "account/AccountDialog.h"
#include "data/Table.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ReadOnlyEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lianxia::account {

using platform::ui::guarded;
using platform::ui::MessageBoxes;

TForm_xgyhm::TForm_xgyhm(data::Table& ADOTable_yhb, QWidget* parent)
    : QDialog(parent)
    , m_ADOTable_yhb(ADOTable_yhb)
{
    setUpAccountDialog(this, "Form_xgyhm", QStringLiteral("修改用户名"), 234, 114);
    createControls();
    // This runs before the dialog is shown, so guarded gets the parent rather than the dialog
    // itself.
    guarded([this] { FormCreate(); }, parent);
}

void TForm_xgyhm::createControls()
{
    Label1 = place<QLabel>(this, "Label1", 11, 12, 54, 12);
    Label1->setText(QStringLiteral("旧用户名:"));
    Label5 = place<QLabel>(this, "Label5", 11, 35, 54, 12);
    Label5->setText(QStringLiteral("新用户名:"));
    Label3 = place<QLabel>(this, "Label3", 11, 59, 54, 12);
    Label3->setText(QStringLiteral("您的密码:"));

    // Holds the name read at construction; later changes to the row do not appear here.
    Edit_jyhm = place<QLineEdit>(this, "Edit_jyhm", 68, 9, 153, 20);
    platform::ui::makeReadOnly(Edit_jyhm);
    // Out of the tab order, but a click still reaches it to select the text.
    Edit_jyhm->setFocusPolicy(Qt::ClickFocus);
    Edit_xyhm = place<QLineEdit>(this, "Edit_xyhm", 68, 32, 153, 20);
    Edit_jmm = place<QLineEdit>(this, "Edit_jmm", 68, 55, 153, 20);
    maskWithStars(Edit_jmm);

    Button_dl = place<QPushButton>(this, "Button_dl", 68, 81, 60, 25);
    Button_dl->setText(QStringLiteral("确定"));
    Button_dl->setDefault(true);
    Button_qx = place<QPushButton>(this, "Button_qx", 134, 81, 60, 25);
    Button_qx->setText(QStringLiteral("取消"));

    // The chain starts at the new name, and focus starts there too; the read-only old name is not
    // part of it.
    setTabOrder(Edit_xyhm, Edit_jmm);
    setTabOrder(Edit_jmm, Button_dl);
    setTabOrder(Button_dl, Button_qx);
    Edit_xyhm->setFocus();

    connect(Button_dl, &QPushButton::clicked, this, [this] { guarded([this] { Button_dlClick(); }, this); });
    // Esc comes to 取消 through reject(), which closes the dialog the same way.
    connect(Button_qx, &QPushButton::clicked, this, [this] { Button_qxClick(); });
}

void TForm_xgyhm::FormCreate()
{
    // One read of the single row's "用户" column; an empty name shows as an empty field.
    Edit_jyhm->setText(m_ADOTable_yhb.asString(QStringLiteral("用户")));
}

void TForm_xgyhm::Button_dlClick()
{
    // The password is checked before anything is written, so a wrong one leaves the stored name
    // and the typed new name as they were.
    if (!passwordMatches(m_ADOTable_yhb, Edit_jmm->text())) {
        MessageBoxes::information(this, QStringLiteral("密码错误,请重新输入!"));
        Edit_jmm->clear();
        Edit_jmm->setFocus();
        return;
    }
    storeUserColumn(m_ADOTable_yhb, QStringLiteral("用户"), Edit_xyhm->text());
    MessageBoxes::information(this, QStringLiteral("修改用户名成功!"));
    close();
}

void TForm_xgyhm::Button_qxClick()
{
    close();
}

} // namespace lianxia::account
