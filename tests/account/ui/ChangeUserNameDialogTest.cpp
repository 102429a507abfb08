/*
 * Drives the TForm_xgyhm dialog through the AccountDialogTest fixture: each test opens a user row
 * with a password, opens the dialog on it, then types, clicks or presses keys and checks what
 * followed. The checks cover the message boxes shown, the name held in the data file and whether
 * the dialog freed itself. Together the tests cover the layout and tab order, a wrong then a right
 * password, a row with no password, the two ways of cancelling, and a post the file refuses.
 */
#include "AccountDialogFixture.h"
#include "account/Unit_xgyhm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using lianxia::account::TForm_xgyhm;
using lianxia::test::AccountDialogTest;
using lianxia::test::kWrongPassword;

namespace {

// ASCII first and Chinese last, so the tests can type the first part as key clicks and commit the
// rest as input-method text.
const QString kPassword = QStringLiteral("abc中文");
// Text of the box expected once the new name has been stored.
const QString kChanged = QStringLiteral("修改用户名成功!");

class ChangeUserNameDialog : public AccountDialogTest {
protected:
    // The default is kPassword; a null QString opens a row with no password set. The row is opened
    // before the dialog in every test.
    void open(const QString& password = kPassword)
    {
        openUserRow(password);
        openDialog<TForm_xgyhm>();
    }
};

} // namespace

TEST_F(ChangeUserNameDialog, IsTheDesignedDialogWithFocusOnTheNewName)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("修改用户名"));
    EXPECT_EQ(dialog->size(), QSize(234, 114));
    EXPECT_EQ(dialog->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_EQ(dialog->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(dialog->font().pixelSize(), 12);
    // The dialog is expected centred on the primary screen.
    EXPECT_EQ(dialog->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    // Each entry gives a child's object name, its geometry in dialog coordinates and its text as
    // UTF-8; Edit_jyhm is expected to show the stored name "用户".
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
    } places[] = {
        { "Label1", { 11, 12, 54, 12 }, "旧用户名:" },
        { "Label5", { 11, 35, 54, 12 }, "新用户名:" },
        { "Label3", { 11, 59, 54, 12 }, "您的密码:" },
        { "Edit_jyhm", { 68, 9, 153, 20 }, "用户" },
        { "Edit_xyhm", { 68, 32, 153, 20 }, "" },
        { "Edit_jmm", { 68, 55, 153, 20 }, "" },
        { "Button_dl", { 68, 81, 60, 25 }, "确定" },
        { "Button_qx", { 134, 81, 60, 25 }, "取消" },
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        // Children are found by object name, so renaming a widget on the form stops this test at
        // the assertion below.
        const QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.geometry);
        QString text;
        // The text is read by widget kind; a widget that is neither a label nor a line edit is
        // expected to be a button.
        if (auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (auto* field = qobject_cast<const QLineEdit*>(widget))
            text = field->text();
        else
            text = qobject_cast<const QAbstractButton*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(p.text));
    }
    EXPECT_TRUE(edit("Edit_jyhm")->isReadOnly());
    EXPECT_TRUE(button("Button_dl")->isDefault());

    // The current name is out of the tab order.
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit_xyhm"));
    // From Edit_xyhm four Tabs go round Edit_jmm, Button_dl, Button_qx and back, so Edit_jyhm is
    // never reached.
    for (const char* next : { "Edit_jmm", "Button_dl", "Button_qx", "Edit_xyhm" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    // Two clicked ASCII characters plus one committed Chinese character give three stars, one per
    // character.
    type(edit("Edit_jmm"), QStringLiteral("ab"), QStringLiteral("中"));
    EXPECT_EQ(edit("Edit_jmm")->displayText(), QStringLiteral("***"));
}

TEST_F(ChangeUserNameDialog, AWrongPasswordIsToldAndTheNameIsStoredOnlyAfterTheRightOne)
{
    open();
    // Committed with a blank on each side; the success check below expects both blanks in the
    // store.
    lianxia::test::commitText(edit("Edit_xyhm"), QStringLiteral(" 张三 "));
    type(edit("Edit_jmm"), QStringLiteral("abc"));
    QTest::keyClick(edit("Edit_jmm"), Qt::Key_Return);
    // After the wrong try: one information box, Edit_jmm emptied and focused, the typed name kept
    // and the stored name unchanged.
    EXPECT_EQ(shownTexts(), QStringList { kWrongPassword });
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("信息"));
    EXPECT_TRUE(edit("Edit_jmm")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit_jmm"));
    EXPECT_EQ(edit("Edit_xyhm")->text(), QStringLiteral(" 张三 "));
    EXPECT_EQ(stored("用户").toString(), QStringLiteral("用户"));

    // "abc" plus "中文" is kPassword, so this try is accepted.
    type(edit("Edit_jmm"), QStringLiteral("abc"), QStringLiteral("中文"));
    QTest::mouseClick(button("Button_dl"), Qt::LeftButton);
    // The shown texts pile up across both tries, hence both messages.
    EXPECT_EQ(shownTexts(), (QStringList { kWrongPassword, kChanged }));
    // Stored exactly as typed, blanks included.
    EXPECT_EQ(stored("用户").toString(), QStringLiteral(" 张三 "));
    EXPECT_TRUE(dialogFreed());
}

TEST_F(ChangeUserNameDialog, WithNoPasswordSetAnEmptyPasswordPassesAndAnEmptyNameIsStored)
{
    // With no password set, Return in Edit_xyhm with both fields empty is accepted and the empty
    // name is written.
    open(QString());
    QTest::keyClick(edit("Edit_xyhm"), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList { kChanged });
    EXPECT_EQ(stored("用户").toString(), QString());
    EXPECT_TRUE(dialogFreed());
}

TEST_F(ChangeUserNameDialog, CancelAndEscWriteNothingAndTheNextDialogStartsFresh)
{
    // One pass per way of cancelling, each on a fresh dialog; Esc comes first.
    for (const bool escape : { true, false }) {
        SCOPED_TRACE(escape ? "Esc" : "取消");
        open();
        type(edit("Edit_xyhm"), QStringLiteral("new"));
        type(edit("Edit_jmm"), QStringLiteral("abc"), QStringLiteral("中文"));
        if (escape)
            QTest::keyClick(edit("Edit_jmm"), Qt::Key_Escape);
        else
            QTest::mouseClick(button("Button_qx"), Qt::LeftButton);
        // Even with the right password typed, cancelling shows nothing, frees the dialog and
        // leaves the stored name as it was.
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(dialogFreed());
        EXPECT_EQ(stored("用户").toString(), QStringLiteral("用户"));

        // Reopened on the same row to show nothing typed before carries over; it is deleted by
        // hand because it is never confirmed.
        openDialog<TForm_xgyhm>();
        EXPECT_EQ(edit("Edit_jyhm")->text(), QStringLiteral("用户"));
        EXPECT_TRUE(edit("Edit_xyhm")->text().isEmpty());
        EXPECT_TRUE(edit("Edit_jmm")->text().isEmpty());
        delete dialog.data();
    }
}

TEST_F(ChangeUserNameDialog, APostTheFileRefusesIsReportedAndTheDialogStaysOpen)
{
    open();
    // Every row of 用户表 is deleted under the open userRow, so the post that follows fails.
    file->connection().execute(QStringLiteral(R"(DELETE FROM "用户表")"));
    type(edit("Edit_xyhm"), QStringLiteral("new"));
    type(edit("Edit_jmm"), QStringLiteral("abc"), QStringLiteral("中文"));
    QTest::keyClick(edit("Edit_jmm"), Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, lianxia::platform::ui::MessageBoxes::Kind::Error);
    EXPECT_FALSE(dialogFreed());
    EXPECT_TRUE(dialog->isVisible());
    // The row shows what the file holds, not the name that was never stored.
    EXPECT_EQ(userRow->state(), lianxia::data::Table::State::Browse);
    EXPECT_EQ(userRow->asString(QStringLiteral("用户")), QStringLiteral("用户"));
}
