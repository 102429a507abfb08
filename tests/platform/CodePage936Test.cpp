/*
 * Tests conversion between QString and CP936 bytes in both directions, the replacement of
 * characters CP936 cannot encode, and length and truncation counted in bytes.
 */
#include "platform/CodePage936.h"

#include <gtest/gtest.h>

using namespace lianxia::platform;

TEST(CodePage936, RoundTripsChineseAndMarkers)
{
    const QString text = QStringLiteral("网站 ▲▼ abc €");
    const QByteArray bytes = toCp936(text);
    EXPECT_EQ(fromCp936(bytes), text);
    // The two triangle markers must become exactly these byte pairs.
    EXPECT_EQ(toCp936(QStringLiteral("▲")), QByteArray("\xA1\xF8"));
    EXPECT_EQ(toCp936(QStringLiteral("▼")), QByteArray("\xA8\x8B"));
}

TEST(CodePage936, CharacterWithoutAFormBecomesOneQuestionMark)
{
    // The emoji is one character made of two UTF-16 units, and it becomes a single '?'.
    EXPECT_EQ(toCp936(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(toCp936(QStringLiteral("ไทย")), QByteArray("???"));
}

TEST(CodePage936, LengthAndTruncationCountBytes)
{
    // Chinese characters take two bytes each: 2 × 2 + 2 = 6.
    EXPECT_EQ(cp936Length(QStringLiteral("中文ab")), 6);
    // A 20-byte limit keeps ten two-byte characters. A character that would cross the limit is
    // dropped whole, so "abc中" at 4 bytes keeps only "abc".
    EXPECT_EQ(cp936Truncated(QStringLiteral("一二三四五六七八九十十一"), 20), QStringLiteral("一二三四五六七八九十"));
    EXPECT_EQ(cp936Truncated(QStringLiteral("abc中"), 4), QStringLiteral("abc"));
    EXPECT_EQ(cp936Truncated(QString(25, QChar(u'x')), 20), QString(20, QChar(u'x')));
}
