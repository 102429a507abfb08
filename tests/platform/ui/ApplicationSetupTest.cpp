/*
 * Checks that setting up the application, even twice, gives the display name 链匣, Chinese texts on
 * standard buttons, and a default font that resolves to WenQuanYi Micro Hei.
 */
#include "platform/ui/ApplicationSetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

TEST(ApplicationSetup, TitleChineseStandardButtonsAndChineseDefaultFace)
{
    setUpApplication(*qApp);
    setUpApplication(*qApp); // a second call changes nothing

    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("链匣"));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));

    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
}
