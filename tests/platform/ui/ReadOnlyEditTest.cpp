/*
 * Checks that makeReadOnly leaves a QLineEdit refusing typed keys, Backspace and input-method
 * commits, and that setReadOnly(false) alone makes it take input-method text again.
 */
#include "platform/ui/ReadOnlyEdit.h"

#include "WidgetTestSupport.h"

#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

namespace {

bool acceptsInputMethod(QWidget* widget)
{
    // Asks the widget whether it takes input-method text by sending an ImEnabled query event and
    // reading the answer back from it.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(widget, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

TEST(ReadOnlyEdit, RefusesKeysAndInputMethodCommitsUntilMadeWritable)
{
    QLineEdit edit(QStringLiteral("张三"));
    makeReadOnly(&edit);
    EXPECT_FALSE(acceptsInputMethod(&edit));
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    lianxia::test::commitText(&edit, QStringLiteral("李四"));
    EXPECT_EQ(edit.text(), QStringLiteral("张三"));

    edit.setReadOnly(false);
    EXPECT_TRUE(acceptsInputMethod(&edit));
    // Moves the cursor to the end without selecting, so the commit appends after 张三 rather than
    // replacing it.
    edit.end(false);
    lianxia::test::commitText(&edit, QStringLiteral("李四"));
    EXPECT_EQ(edit.text(), QStringLiteral("张三李四"));
}
