/*
 * Tests the validator that caps a line edit at a number of CP936 bytes (20 here), for typed keys
 * and for input-method commits.
 */
#include "platform/ui/Cp936LengthValidator.h"

#include "WidgetTestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

namespace {

} // namespace

TEST(Cp936LengthValidator, EditRefusesInputBeyondTwentyBytes)
{
    struct Case {
        const char* name;
        QString typed; // ASCII, as key presses
        QString committed; // then one input method commit
        QString expected;
    };
    const QString ten = QStringLiteral("一二三四五六七八九十");
    // ASCII counts one byte and Chinese two. Eighteen a's plus 中 make exactly 20 and fit, while 19
    // plus 中 would make 21, so 中 is refused. A commit over the limit is refused whole, which
    // leaves the field empty.
    const Case cases[] = {
        { "21st ASCII character", QString(21, u'a'), {}, QString(20, u'a') },
        { "10 Chinese characters fit", {}, ten, ten },
        { "11 Chinese characters in one commit", {}, ten + QStringLiteral("百"), {} },
        { "Chinese after 18 ASCII fits", QString(18, u'a'), QStringLiteral("中"),
            QString(18, u'a') + QStringLiteral("中") },
        { "Chinese after 19 ASCII", QString(19, u'a'), QStringLiteral("中"), QString(19, u'a') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        edit.setValidator(new Cp936LengthValidator(20, &edit));
        QTest::keyClicks(&edit, c.typed);
        if (!c.committed.isEmpty())
            lianxia::test::commitText(&edit, c.committed);
        EXPECT_EQ(edit.text(), c.expected);
    }
}

TEST(Cp936LengthValidator, EleventhChineseCharacterIsRefusedAndTheFieldStaysUsable)
{
    QLineEdit edit;
    edit.setValidator(new Cp936LengthValidator(20, &edit));
    // Ten single-character commits fill the 20 bytes; the eleventh character and the key A after
    // it are both refused.
    for (QChar c : QStringLiteral("一二三四五六七八九十"))
        lianxia::test::commitText(&edit, QString(c));
    lianxia::test::commitText(&edit, QStringLiteral("百"));
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("一二三四五六七八九十"));

    // Room made by deleting is room again.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(edit.text(), QStringLiteral("一二三四五六七八九ab"));
    QTest::keyClick(&edit, Qt::Key_C);
    EXPECT_EQ(edit.text(), QStringLiteral("一二三四五六七八九ab"));
}
