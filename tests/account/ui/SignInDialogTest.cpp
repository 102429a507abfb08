/*
 * Tests TForm_dl built straight on a Table over a DataFileFixture, with two callbacks: one counts
 * showings of the main window, the other counts ends of the program. SetUp replaces the
 * MessageBoxes answerer so each box is recorded and answered Ok instead of shown. ShowCounter
 * tells whether the dialog ever appeared. The tests cover an empty password that skips the dialog,
 * the layout and tab order, the count of wrong tries, three ways of cancelling that leave the
 * file's bytes as they were, the length limit of the password field, the read-only name field, and
 * a user row that cannot be read.
 */
#include "TestSupport.h"
#include "WidgetTestSupport.h"
#include "account/Digest.h"
#include "account/Unit_dl.h"
#include "data/Table.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using lianxia::account::jiami;
using lianxia::account::TForm_dl;
using lianxia::data::Table;
using lianxia::platform::ui::MessageBoxes;
using lianxia::test::DataFileFixture;

namespace {

// ASCII first and Chinese last, so tests can click the first part and commit the rest as
// input-method text.
const QString kPassword = QStringLiteral("abc中文");
// Text of the information box expected after each wrong try.
const QString kWrong = QStringLiteral("密码错误,请重新输入!");
// Text of the second box expected after every fourth wrong try.
const QString kHint = QStringLiteral("如果重试仍无法进入系统,请联系作者!\r\n电话:000-0000-0000 微信同步.");

// SHA-256 of the whole file, or an empty array when it cannot be opened; callers assert the first
// hash is non-empty so a missing file cannot pass as unchanged.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Counts the times the sign-in dialog is shown, whoever shows it.
class ShowCounter : public QObject {
public:
    // Filtering on the application sees events for every object, so a show inside the dialog's
    // constructor is counted as well.
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog is recognised by its object name "Form_dl".
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("Form_dl"))
            ++shown;
        // Returning false lets each event go on to its object.
        return false;
    }
};

class SignInDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every box is recorded and answered Ok at once, so no modal box blocks a test.
        MessageBoxes::setAnswerer([this](const MessageBoxes::Shown& box) {
            m_boxes.push_back(box);
            return MessageBoxes::Answer::Ok;
        });
    }
    void TearDown() override
    {
        // Cleared because the answerer captures this fixture, which is destroyed after the test.
        MessageBoxes::setAnswerer({});
        // The QPointer is null if the dialog already freed itself, and deleting null does nothing.
        delete m_dialog.data();
    }

    // A data file whose user row holds the digest, and the main window's component on it.
    void openUserRow(const QString& digest, const QString& table = QStringLiteral("用户表"))
    {
        m_file = std::make_unique<DataFileFixture>(digest);
        // The table name is a parameter so a test can open a table that lacks the user column.
        m_table = std::make_unique<Table>(m_file->connection(), table);
        m_table->open();
    }

    void create()
    {
        // The constructor can finish without showing the dialog, with no password or an unreadable
        // row, so tests read the callback counters and dialogFreed rather than assume a window.
        m_dialog = new TForm_dl(
            *m_table, [this] { ++m_mainWindowShown; }, [this] { ++m_programEnded; });
    }

    // Shows, activates and returns the waiting dialog.
    void createWaiting()
    {
        create();
        ASSERT_TRUE(m_dialog);
        ASSERT_TRUE(m_dialog->isVisible());
        // Waiting for activation makes focus checks and key clicks reach the dialog.
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog));
    }

    template <typename T> T* control(const char* name) const
    {
        // Null when no child has that object name.
        return m_dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* password() const { return control<QLineEdit>("Edit_mm"); }

    void typePassword(const QString& ascii, const QString& chinese = {})
    {
        // ASCII goes in as key clicks, Chinese as committed input-method text, and the commit is
        // skipped when there is none.
        QTest::keyClicks(password(), ascii);
        if (!chinese.isEmpty())
            lianxia::test::commitText(password(), chinese);
    }

    // The dialog frees itself when it closes; let that happen.
    bool dialogFreed()
    {
        // Delivers pending deferred deletes for all objects, so a dialog that called deleteLater
        // on itself is gone and the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_dialog.isNull();
    }

    std::unique_ptr<DataFileFixture> m_file;
    std::unique_ptr<Table> m_table;
    QPointer<TForm_dl> m_dialog;
    int m_mainWindowShown = 0;
    int m_programEnded = 0;
    std::vector<MessageBoxes::Shown> m_boxes;
};

} // namespace

TEST_F(SignInDialog, EmptyPasswordGoesStraightToTheMainWindowUnseen)
{
    // jiami of an empty string is stored as the digest: the dialog calls the main-window callback
    // once, is never shown and frees itself.
    openUserRow(jiami(QString()));
    ShowCounter counter;
    create();
    EXPECT_EQ(m_mainWindowShown, 1);
    EXPECT_EQ(m_programEnded, 0);
    EXPECT_EQ(counter.shown, 0);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(dialogFreed());
}

TEST_F(SignInDialog, IsTheDesignedDialogWithFocusOnThePassword)
{
    openUserRow(jiami(kPassword));
    createWaiting();
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("登录"));
    EXPECT_EQ(m_dialog->size(), QSize(228, 93));
    EXPECT_EQ(m_dialog->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_EQ(m_dialog->font().pixelSize(), 12);
    EXPECT_EQ(m_dialog->font().family(), QStringLiteral("宋体"));

    struct Place {
        const char* name;
        QRect geometry;
        QString text;
    };
    const Place places[] = {
        { "Label1", { 19, 11, 42, 12 }, QStringLiteral("用户名:") },
        { "Label3", { 19, 34, 30, 12 }, QStringLiteral("密码:") },
        { "Edit_yhm", { 63, 9, 146, 20 }, QStringLiteral("用户") },
        { "Edit_mm", { 63, 32, 146, 20 }, QString() },
        { "Button_dl", { 63, 58, 60, 25 }, QStringLiteral("登录") },
        { "Button_qx", { 128, 58, 60, 25 }, QStringLiteral("取消") },
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const QWidget* widget = control<QWidget>(p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.geometry);
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->text(), p.text);
        } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text(), p.text);
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), p.text);
        }
    }

    // Tab order: password, 登录, 取消, user name, and round again.
    EXPECT_EQ(QApplication::focusWidget(), password());
    // Starting in Edit_mm, four Tabs visit Button_dl, Button_qx, Edit_yhm and return to Edit_mm.
    for (const char* next : { "Button_dl", "Button_qx", "Edit_yhm", "Edit_mm" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

TEST_F(SignInDialog, WrongPasswordsAreCountedAndEveryFourthAddsWhomToCall)
{
    openUserRow(jiami(kPassword));
    createWaiting();
    QPushButton* dl = control<QPushButton>("Button_dl");

    // Try 1 is Enter in the empty field; the others alternate between Enter and a click.
    const int messagesPerTry[] = { 1, 1, 1, 2, 1, 1, 1, 2, 1 };
    int tryNumber = 0;
    for (int expected : messagesPerTry) {
        ++tryNumber;
        SCOPED_TRACE(tryNumber);
        m_boxes.clear();
        // Try 1 types nothing; odd tries then type "abc中" and even ones "abc中文字", neither of which
        // is kPassword. Odd tries press Return and even ones click Button_dl; for example, try 4
        // types "abc中文字", clicks and gets two boxes.
        if (tryNumber > 1)
            typePassword(QStringLiteral("abc"), tryNumber % 2 ? QStringLiteral("中") : QStringLiteral("中文字"));
        if (tryNumber % 2)
            QTest::keyClick(password(), Qt::Key_Return);
        else
            QTest::mouseClick(dl, Qt::LeftButton);

        ASSERT_EQ(static_cast<int>(m_boxes.size()), expected);
        EXPECT_EQ(m_boxes[0].kind, MessageBoxes::Kind::Information);
        EXPECT_EQ(m_boxes[0].caption, QStringLiteral("信息"));
        EXPECT_EQ(m_boxes[0].text, kWrong);
        if (expected == 2) {
            EXPECT_EQ(m_boxes[1].caption, QStringLiteral("信息"));
            EXPECT_EQ(m_boxes[1].text, kHint);
        }
        // Each wrong try clears and refocuses the field, so the next try types into an empty one.
        EXPECT_TRUE(password()->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), password());
        EXPECT_EQ(m_mainWindowShown, 0);
    }

    m_boxes.clear();
    // The tenth try carries the right password: no box, the main window once, and the dialog frees
    // itself.
    typePassword(QStringLiteral("abc"), QStringLiteral("中文"));
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_mainWindowShown, 1);
    EXPECT_EQ(m_programEnded, 0);
    EXPECT_TRUE(dialogFreed());
}

TEST_F(SignInDialog, RightPasswordByClickOpensTheMainWindow)
{
    openUserRow(jiami(QStringLiteral("secret")));
    createWaiting();
    typePassword(QStringLiteral("secret"));
    QTest::mouseClick(control<QPushButton>("Button_dl"), Qt::LeftButton);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_mainWindowShown, 1);
    EXPECT_TRUE(dialogFreed());
    EXPECT_EQ(m_programEnded, 0);
}

TEST_F(SignInDialog, CancelEscAndWindowCloseEndTheProgramWithoutWriting)
{
    // WindowSystem closes the QWindow directly, as the window system's close button would.
    enum class Way { Escape, CancelButton, WindowSystem };
    for (Way way : { Way::Escape, Way::CancelButton, Way::WindowSystem }) {
        SCOPED_TRACE(static_cast<int>(way));
        m_mainWindowShown = m_programEnded = 0;
        openUserRow(jiami(kPassword));
        // Hashed before the dialog exists, so any write the dialog makes shows up as a different
        // hash.
        const QByteArray before = fileHash(m_file->path());
        ASSERT_FALSE(before.isEmpty());
        createWaiting();
        // The right password is typed but never sent, so no way of cancelling may let it through.
        typePassword(QStringLiteral("abc"), QStringLiteral("中文")); // right, but never sent

        if (way == Way::Escape)
            QTest::keyClick(password(), Qt::Key_Escape);
        else if (way == Way::CancelButton)
            QTest::mouseClick(control<QPushButton>("Button_qx"), Qt::LeftButton);
        else
            m_dialog->windowHandle()->close();

        EXPECT_EQ(m_programEnded, 1);
        EXPECT_EQ(m_mainWindowShown, 0);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_TRUE(dialogFreed());
        // The table is destroyed before hashing, so anything it writes on closing is already in
        // the file.
        m_table.reset();
        EXPECT_EQ(fileHash(m_file->path()), before);
    }
}

TEST_F(SignInDialog, PasswordFieldTakesTwentyBytesAndShowsStars)
{
    openUserRow(jiami(kPassword));
    createWaiting();
    // Of 21 clicked characters only the first 20 are kept.
    typePassword(QString(21, u'x'));
    EXPECT_EQ(password()->text(), QString(20, u'x'));
    EXPECT_EQ(password()->displayText(), QString(20, u'*'));

    password()->clear();
    const QString ten = QStringLiteral("一二三四五六七八九十");
    // Eleven Chinese characters are committed and ten kept, so each counts as two of the twenty.
    for (QChar c : ten + QStringLiteral("百"))
        lianxia::test::commitText(password(), QString(c));
    EXPECT_EQ(password()->text(), ten);
    EXPECT_EQ(password()->displayText(), QString(10, u'*'));
}

TEST_F(SignInDialog, NameFieldShowsTheStoredNameAndCannotBeEdited)
{
    for (const QString& name : { QStringLiteral("张三 zs"), QString() }) {
        SCOPED_TRACE(name.toStdString());
        openUserRow(jiami(kPassword));
        // The name is overwritten in the file, the empty name included, and the table is closed
        // and reopened to read it again.
        m_file->connection().execute(QStringLiteral(R"(UPDATE "用户表" SET "用户" = ?1)"), { name });
        m_table->close();
        m_table->open();
        createWaiting();
        QLineEdit* userName = control<QLineEdit>("Edit_yhm");
        EXPECT_EQ(userName->text(), name);
        EXPECT_TRUE(userName->isReadOnly());

        // A click, key clicks, a commit and Backspace all leave the read-only text as it was.
        QTest::mouseClick(userName, Qt::LeftButton);
        QTest::keyClicks(userName, QStringLiteral("xy"));
        lianxia::test::commitText(userName, QStringLiteral("李四"));
        QTest::keyClick(userName, Qt::Key_Backspace);
        EXPECT_EQ(userName->text(), name);
        // Deleted by hand because this dialog is never confirmed or cancelled.
        delete m_dialog.data();
    }
}

TEST_F(SignInDialog, UserRowThatCannotBeReadIsReportedAndEndsTheProgram)
{
    // "分组" has no column "用户": reading it is an error of the data layer.
    openUserRow(jiami(kPassword), QStringLiteral("分组"));
    ShowCounter counter;
    create();
    // Exactly one error box naming the column, the program-end callback, no main window, and the
    // dialog freed without ever being shown.
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].kind, MessageBoxes::Kind::Error);
    EXPECT_TRUE(m_boxes[0].text.contains(QStringLiteral("用户")));
    EXPECT_EQ(m_programEnded, 1);
    EXPECT_EQ(m_mainWindowShown, 0);
    EXPECT_EQ(counter.shown, 0);
    EXPECT_TRUE(dialogFreed());
}
