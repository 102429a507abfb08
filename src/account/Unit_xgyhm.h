#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lianxia::data {
class Table;
}

namespace lianxia::account {

// Changes the user name. The current password must be given first; the new name is stored as
// typed, empty or not. Stays open after a wrong password, closes after the change or on 取消 and
// Esc, and frees itself however it closes.
class TForm_xgyhm : public QDialog {
    Q_OBJECT
public:
    // ADOTable_yhb: the main window's component, open on the single row of "用户表".
    explicit TForm_xgyhm(data::Table& ADOTable_yhb, QWidget* parent = nullptr);

private:
    void createControls();
    void FormCreate();
    void Button_dlClick();
    void Button_qxClick();

    data::Table& m_ADOTable_yhb;

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit_jyhm = nullptr;
    QLineEdit* Edit_xyhm = nullptr;
    QLineEdit* Edit_jmm = nullptr;
    QPushButton* Button_dl = nullptr;
    QPushButton* Button_qx = nullptr;
};

} // namespace lianxia::account
