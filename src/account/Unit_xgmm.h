#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lianxia::data {
class Table;
}

namespace lianxia::account {

// Changes the password: the current one first, then the new one twice. The user row stores
// the new password's digest. A new password must fit the sign-in field (20 bytes of code page
// 936), or it could never be typed there in full. Stays open for another try after any refusal,
// closes after the change or on 取消 and Esc, and frees itself however it closes.
class TForm_xgmm : public QDialog {
    Q_OBJECT
public:
    // ADOTable_yhb: the main window's component, open on the single row of "用户表".
    explicit TForm_xgmm(data::Table& ADOTable_yhb, QWidget* parent = nullptr);

private:
    void createControls();
    void Button_dlClick();
    void Button_qxClick();
    void askForNewPasswordAgain(const QString& message);

    data::Table& m_ADOTable_yhb;

    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit_jmm = nullptr;
    QLineEdit* Edit_xmm = nullptr;
    QLineEdit* Edit_qrxmm = nullptr;
    QPushButton* Button_dl = nullptr;
    QPushButton* Button_qx = nullptr;
};

} // namespace lianxia::account
