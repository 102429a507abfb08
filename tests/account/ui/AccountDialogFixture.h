#pragma once

#include "TestSupport.h"
#include "WidgetTestSupport.h"
#include "account/Digest.h"
#include "data/Table.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace lianxia::test {

// A data file whose user row holds the digest of a password, the main window's component on
// "用户表", and a window standing in for the main window that the dialogs open over.
class AccountDialogTest : public ::testing::Test {
protected:
    void openUserRow(const QString& password)
    {
        file = std::make_unique<DataFileFixture>(account::jiami(password));
        userRow = std::make_unique<data::Table>(file->connection(), QStringLiteral("用户表"));
        userRow->open();
        owner = std::make_unique<QWidget>();
        owner->resize(400, 300);
        owner->show();
    }

    // Opens the dialog as the main window's button does, and waits until it has the focus.
    template <typename Dialog> void openDialog()
    {
        dialog = new Dialog(*userRow, owner.get());
        dialog->open();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog; }));
    }

    QLineEdit* edit(const char* name) const { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // ASCII key by key, Chinese as an input method commits it.
    static void type(QLineEdit* field, const QString& ascii, const QString& chinese = {})
    {
        QTest::keyClicks(field, ascii);
        if (!chinese.isEmpty())
            commitText(field, chinese);
    }

    QVariant stored(const char* column) const
    {
        return file->fileValue(QStringLiteral(R"(SELECT "%1" FROM "用户表")").arg(QString::fromUtf8(column)));
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& box : boxes.shown)
            texts << box.text;
        return texts;
    }

    // The dialog frees itself when it closes; let that happen.
    bool dialogFreed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    void TearDown() override { delete dialog.data(); }

    std::unique_ptr<DataFileFixture> file;
    std::unique_ptr<data::Table> userRow;
    std::unique_ptr<QWidget> owner;
    QPointer<QDialog> dialog;
    RecordedBoxes boxes;
};

inline const QString kWrongPassword = QStringLiteral("密码错误,请重新输入!");

} // namespace lianxia::test
