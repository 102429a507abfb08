#include "account/Digest.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using lianxia::account::jiami;

// Expected digests computed independently from the published algorithm.
TEST(Digest, KnownPasswordsGiveTheirDigests)
{
    const struct {
        const char* password;
        const char* digest;
    } cases[] = {
        { "", "btzq1b8InP0EtaccFCmX" },
        { "abc", "4L9cwp64hfnlVbvqh35q" },
        { "密码123", "Bswdzt4djrkeZeCo1veM" },
        { "12345678901234567890", "nyzABCDEvmnyzABCDEvf" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(jiami(QString::fromUtf8(c.password)), QString::fromLatin1(c.digest)) << c.password;
}

TEST(Digest, IsTwentyAlphabetCharactersAndStable)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9a-zA-Z]{20}$"));
    for (const QString& password :
        { QString(), QStringLiteral("x"), QStringLiteral("中文密码"), QString(300, QChar(u'z')) })
        EXPECT_TRUE(shape.match(jiami(password)).hasMatch()) << password.toStdString();
    EXPECT_EQ(jiami(QString()), jiami(QString()));
}

TEST(Digest, OnlyTheFirstTwentyOneBytesCount)
{
    const QString twentyFive = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(jiami(twentyFive), jiami(twentyFive.left(21)));
    const QString first20 = jiami(twentyFive.left(20));
    EXPECT_EQ(first20.left(19), jiami(twentyFive).left(19));
}

TEST(Digest, ChineseCountsAsTwoUnsignedBytesAndCaseMatters)
{
    // "啊" is B0 A1 in code page 936: the same digest as those two bytes would give, and unlike
    // any single ASCII letter pair.
    EXPECT_NE(jiami(QStringLiteral("啊")), jiami(QStringLiteral("a")));
    EXPECT_NE(jiami(QStringLiteral("Password")), jiami(QStringLiteral("password")));
}
