/*
 * Tests TForm_xgmm, the dialog that checks the current password against the digest in the user row
 * and stores the digest of a new one. Each case opens a data file whose user row holds the digest
 * of a given password, "old" unless told otherwise, and opens the dialog over the owner window.
 * fill puts text in the three fields as an input method commits it. The checks read the boxes
 * RecordedBoxes caught, the fields' text and focus, and the digest read straight back from the
 * file; a successful change is expected to free the dialog.
 */
#include "AccountDialogFixture.h"
#include "account/Unit_dl.h"
#include "account/Unit_xgmm.h"
#include "account/Unit_xgyhm.h"

#include <QLabel>

using lianxia::account::jiami;
using lianxia::account::TForm_xgmm;
using lianxia::test::AccountDialogTest;
using lianxia::test::kWrongPassword;

namespace {

const QString kMismatch = QStringLiteral("您两次输入的新密码不匹配,请重新输入!");
const QString kChanged = QStringLiteral("修改密码成功!");

class ChangePasswordDialog : public AccountDialogTest {
protected:
    void open(const QString& password = QStringLiteral("old"))
    {
        openUserRow(password);
        openDialog<TForm_xgmm>();
    }

    QLineEdit* current() const { return edit("Edit_jmm"); }
    QLineEdit* fresh() const { return edit("Edit_xmm"); }
    QLineEdit* again() const { return edit("Edit_qrxmm"); }

    void fill(const QString& old, const QString& newOne, const QString& repeated)
    {
        // The fields are cleared first so that each commit gives the whole text of its field.
        for (QLineEdit* field : { current(), fresh(), again() })
            field->clear();
        lianxia::test::commitText(current(), old);
        lianxia::test::commitText(fresh(), newOne);
        lianxia::test::commitText(again(), repeated);
    }
};

} // namespace

TEST_F(ChangePasswordDialog, IsTheDesignedDialogWithThreeMaskedFields)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("修改密码"));
    EXPECT_EQ(dialog->size(), QSize(244, 114));
    // These flags leave only a title bar: no close box, no system menu and no minimise or maximise
    // buttons.
    EXPECT_EQ(dialog->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
    } places[] = {
        { "Label3", { 11, 13, 42, 12 }, "旧密码:" },
        { "Label2", { 11, 36, 42, 12 }, "新密码:" },
        { "Label4", { 11, 58, 66, 12 }, "确认新密码:" },
        { "Edit_jmm", { 80, 9, 153, 20 }, "" },
        { "Edit_xmm", { 80, 32, 153, 20 }, "" },
        { "Edit_qrxmm", { 80, 55, 153, 20 }, "" },
        { "Button_dl", { 80, 81, 60, 25 }, "确定" },
        { "Button_qx", { 146, 81, 60, 25 }, "取消" },
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        const QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.geometry);
        // Each widget is checked according to its kind: a label's text, an empty edit, or a
        // button's text.
        if (auto* label = qobject_cast<const QLabel*>(widget))
            EXPECT_EQ(label->text(), QString::fromUtf8(p.text));
        else if (auto* field = qobject_cast<const QLineEdit*>(widget))
            EXPECT_TRUE(field->text().isEmpty());
        else
            EXPECT_EQ(qobject_cast<const QAbstractButton*>(widget)->text(), QString::fromUtf8(p.text));
    }
    EXPECT_TRUE(button("Button_dl")->isDefault());

    // Focus starts in the current-password field; the loop follows the tab order from each focused
    // widget and must wrap round to that field again.
    EXPECT_EQ(QApplication::focusWidget(), current());
    for (const char* next : { "Edit_xmm", "Edit_qrxmm", "Button_dl", "Button_qx", "Edit_jmm" }) {
        type(qobject_cast<QLineEdit*>(QApplication::focusWidget()), QStringLiteral("ab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    // Each field masks what was typed in it: the two letters show as two asterisks.
    for (QLineEdit* field : { current(), fresh(), again() })
        EXPECT_EQ(field->displayText(), QStringLiteral("**"));
}

TEST_F(ChangePasswordDialog, ChecksTheCurrentPasswordFirstThenTheMatchThenStoresTheDigest)
{
    open();
    fill(QStringLiteral("wrong"), QStringLiteral("新1"), QStringLiteral("新2"));
    // A wrong current password is reported before the new fields are compared: only that field is
    // emptied and given the focus, and the mismatching new ones are kept.
    QTest::keyClick(current(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList { kWrongPassword });
    EXPECT_TRUE(current()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), current());
    EXPECT_EQ(fresh()->text(), QStringLiteral("新1"));
    EXPECT_EQ(again()->text(), QStringLiteral("新2"));

    lianxia::test::commitText(current(), QStringLiteral("old"));
    // With the right password, a mismatch empties both new fields and focuses the first of them,
    // while the current password is kept.
    QTest::mouseClick(button("Button_dl"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), (QStringList { kWrongPassword, kMismatch }));
    EXPECT_TRUE(fresh()->text().isEmpty());
    EXPECT_TRUE(again()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), fresh());
    EXPECT_EQ(current()->text(), QStringLiteral("old"));
    // The match is exact: letter case counts.
    lianxia::test::commitText(fresh(), QStringLiteral("Pass密码"));
    lianxia::test::commitText(again(), QStringLiteral("pass密码"));
    QTest::keyClick(again(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList { kWrongPassword, kMismatch, kMismatch }));
    // A refused change leaves the digest of "old" in the file.
    EXPECT_EQ(stored("密码").toString(), jiami(QStringLiteral("old")));

    lianxia::test::commitText(fresh(), QStringLiteral("Pass密码"));
    lianxia::test::commitText(again(), QStringLiteral("Pass密码"));
    QTest::keyClick(again(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList { kWrongPassword, kMismatch, kMismatch, kChanged }));
    EXPECT_EQ(stored("密码").toString(), jiami(QStringLiteral("Pass密码")));
    EXPECT_TRUE(dialogFreed());

    // The new password now passes where the old one did.
    boxes.shown.clear();
    // TForm_xgyhm opens on the same user row and takes the current password, so reaching its
    // success box shows that the stored digest now matches the new password.
    openDialog<lianxia::account::TForm_xgyhm>();
    lianxia::test::commitText(edit("Edit_jmm"), QStringLiteral("Pass密码"));
    QTest::keyClick(edit("Edit_jmm"), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList { QStringLiteral("修改用户名成功!") });
}

TEST_F(ChangePasswordDialog, AnEmptyNewPasswordLetsTheNextStartInWithoutSignIn)
{
    open();
    // An empty new password, repeated empty, is accepted and stored as the digest of an empty
    // password.
    fill(QStringLiteral("old"), QString(), QString());
    QTest::keyClick(current(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList { kChanged });
    EXPECT_EQ(stored("密码").toString(), jiami(QString()));
    EXPECT_TRUE(dialogFreed());

    int mainWindowShown = 0;
    // Built on that row, the sign-in window must call its first callback from its constructor,
    // without asking for a password, and must then be freed by the deferred delete.
    QPointer<lianxia::account::TForm_dl> signIn = new lianxia::account::TForm_dl(
        *userRow, [&] { ++mainWindowShown; }, [] {});
    EXPECT_EQ(mainWindowShown, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(signIn.isNull());
}

TEST_F(ChangePasswordDialog, ANewPasswordTheSignInFieldCannotHoldIsRefused)
{
    // The limit counts bytes of code page 936: each of these Chinese characters takes two, so ten
    // fit and one more ASCII letter does not.
    const struct {
        QString password;
        bool fits;
    } cases[] = {
        { QString(20, u'x'), true },
        { QString(21, u'x'), false },
        { QStringLiteral("一二三四五六七八九十"), true }, // 20 bytes of code page 936
        { QStringLiteral("一二三四五六七八九十x"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        boxes.shown.clear();
        // Each case opens a fresh file and dialog, so the stored digest starts out as that of
        // "old".
        open();
        fill(QStringLiteral("old"), c.password, c.password);
        QTest::keyClick(again(), Qt::Key_Return);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("信息"));
        if (c.fits) {
            EXPECT_EQ(boxes.shown[0].text, kChanged);
            EXPECT_EQ(stored("密码").toString(), jiami(c.password));
            EXPECT_TRUE(dialogFreed());
        } else {
            // A refusal comes in the same information box, mentioning the byte limit; the digest
            // is left as it was and the dialog stays open.
            EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("20个字节")));
            EXPECT_EQ(stored("密码").toString(), jiami(QStringLiteral("old")));
            EXPECT_FALSE(dialogFreed());
            EXPECT_TRUE(fresh()->text().isEmpty());
            EXPECT_TRUE(again()->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), fresh());
            // The refused dialog is still open, so it is deleted here before the next open
            // replaces the pointer; TearDown would reach only the last one.
            delete dialog.data();
        }
    }
}

TEST_F(ChangePasswordDialog, AfterAPostTheFileRefusesTheOldPasswordStillDecides)
{
    open();
    // With the user row deleted the post has no row to write to; the test expects an error box,
    // with the dialog still open.
    file->connection().execute(QStringLiteral(R"(DELETE FROM "用户表")"));
    fill(QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new"));
    QTest::keyClick(again(), Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, lianxia::platform::ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(dialog->isVisible());

    // The digest that was never stored does not pass as the current password.
    boxes.shown.clear();
    fill(QStringLiteral("new"), QStringLiteral("new"), QStringLiteral("new"));
    QTest::keyClick(again(), Qt::Key_Return);
    // Only the wrong-password box is shown: the new fields are not compared once the current
    // password fails.
    EXPECT_EQ(shownTexts(), QStringList { kWrongPassword });
}
