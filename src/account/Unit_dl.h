#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lianxia::data {
class Table;
}

namespace lianxia::account {

// The sign-in dialog. It reads the user row through the main window's component on "用户表"
// and decides while it is being built: with the digest of the empty password stored it lets
// the user straight in and closes unseen; otherwise it shows itself, modeless, and waits for
// the password. Whichever way it closes, it frees itself.
//
// It ends the program when the user cancels (取消, Esc), when the window system closes it
// before the user got in, and when the user row cannot be read. Nothing is written then.
class TForm_dl : public QDialog {
    Q_OBJECT
public:
    // ADOTable_yhb: open on the single row of "用户表". showMainWindow makes the main window
    // visible; endProgram ends the program at once, without the main window's closing steps.
    TForm_dl(data::Table& ADOTable_yhb, std::function<void()> showMainWindow, std::function<void()> endProgram,
        QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormCreate();
    void Button_dlClick();
    void Button_qxClick();
    void FormClose();

    void createControls();
    bool passwordMatches() const;
    void signIn();
    void endProgram();
    template <typename Handler> void readingUserRow(Handler&& handler);

    enum class Outcome { Waiting, SignedIn, Ended };

    data::Table& m_ADOTable_yhb;
    std::function<void()> m_showMainWindow;
    std::function<void()> m_endProgram;
    Outcome m_outcome = Outcome::Waiting;

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit_yhm = nullptr;
    QLineEdit* Edit_mm = nullptr;
    QPushButton* Button_dl = nullptr;
    QPushButton* Button_qx = nullptr;

    // Wrong passwords since the dialog was built or since the last hint to call the author.
    qint32 cishu = 0;
};

} // namespace lianxia::account
