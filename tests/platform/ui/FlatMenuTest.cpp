/*
 * Checks that the flat menu look gives a menu the font that resolves to WenQuanYi Micro Hei at 11
 * pixels, and that each item keeps room beyond its text.
 */
#include "platform/ui/FlatMenu.h"

#include "platform/ui/DesignFonts.h"

#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

TEST(FlatMenu, MenuUsesTheTahomaSubstituteAndLeavesRoomForTheIconColumn)
{
    installFontSubstitutions();
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("打开网站"));
    menu.addAction(QStringLiteral("添加到收藏夹"));
    applyFlatMenuLook(&menu);

    const QFontInfo info(menu.font());
    EXPECT_EQ(info.family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(info.pixelSize(), 11);

    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect item = menu.actionGeometry(open);
    const int textWidth = QFontMetrics(menu.font()).horizontalAdvance(open->text());
    // The item must be at least 24 pixels wider than its text.
    EXPECT_GE(item.width(), textWidth + 24);
    menu.close();
}
