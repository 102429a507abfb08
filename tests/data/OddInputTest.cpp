/*
 * Writes awkward texts into 链匣 and checks that a second connection on the same file reads each one
 * back unchanged, in insertion order. The texts include quotes, percent and underscore signs,
 * backslashes, emoji, an embedded NUL, a null string and about a megabyte of mixed text.
 */
#include "TestSupport.h"
#include "data/Table.h"

#include <gtest/gtest.h>

using namespace lianxia;

// Texts a user may type come back from the file exactly as they went in.
TEST(OddInput, TextsRoundTripThroughTheFileUnchanged)
{
    QString megabyte;
    megabyte.reserve(1 << 20);
    // Numbered lines are appended until the text reaches at least 1 << 20 (1048576) characters, so
    // the last line may go past that size.
    while (megabyte.size() < (1 << 20))
        megabyte += QStringLiteral("第%1行：quotes ' \" % _ \\ 😀\r\n").arg(megabyte.size());
    const QStringList texts { QStringLiteral("It's \"quoted\""), QStringLiteral("100% _done_ \\n"),
        QStringLiteral("😀🇨🇳 emoji"), QStringLiteral("  leading and trailing  "), QString::fromUtf8("nul\0byte", 8),
        QString(), megabyte };

    test::DataFileFixture fixture;
    {
        data::Table sites(fixture.connection(), QStringLiteral("链匣"));
        sites.open();
        for (const QString& text : texts) {
            sites.append();
            // 网站 gets the text only when it is under 100 characters; longer texts store 长 there,
            // and the read-back check applies the same rule.
            sites.setValue(QStringLiteral("网站"), text.size() < 100 ? text : QStringLiteral("长"));
            sites.setValue(QStringLiteral("内容"), text);
            sites.post();
        }
    }
    // The first connection is closed before the second opens the same path, so the values are read
    // from the file.
    fixture.connection().close();
    data::Connection again;
    again.open(fixture.path(), test::testKey());
    data::Table sites(again, QStringLiteral("链匣"));
    sites.open();
    ASSERT_EQ(sites.recordCount(), texts.size());
    for (const QString& text : texts) {
        EXPECT_EQ(sites.asString(QStringLiteral("内容")), text);
        EXPECT_EQ(sites.asString(QStringLiteral("网站")), text.size() < 100 ? text : QStringLiteral("长"));
        sites.next();
    }
}
