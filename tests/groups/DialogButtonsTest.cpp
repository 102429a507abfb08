// The main window's buttons that open the dialogs. This is the test program that links the
// main window; the dialogs' own behaviour is tested in their folders.

#include "sites/MainWindowFixture.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

using namespace lianxia;
using test::MainWindowTest;

TEST_F(MainWindowTest, EachDialogButtonOpensANewModalDialogOverTheWindowThatFreesItself)
{
    open();
    const struct {
        QPushButton* button;
        const char* dialog;
        const char* caption;
    } buttons[] = {
        { window->Button_fz, "Form_fz", "分组" },
        { window->Button_yh, "Form_xgyhm", "修改用户名" },
        { window->Button_mm, "Form_xgmm", "修改密码" },
        { window->Button_gy, "Form_gy", "关于 链匣" },
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.dialog);
        // The second click opens a new dialog: the first one is gone by then.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(b.button, Qt::LeftButton);
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QString::fromLatin1(b.dialog));
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(b.caption));
            EXPECT_EQ(dialog->parentWidget(), window.get());
            EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
            QPointer<QDialog> opened = dialog;

            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(opened.isNull());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}
