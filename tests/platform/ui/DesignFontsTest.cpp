/*
 * Tests designFont, which builds a QFont from a design face, a height and styles, after
 * installFontSubstitutions has mapped design faces onto installed Chinese faces.
 */
#include "platform/ui/DesignFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

TEST(DesignFonts, DesignFacesResolveToInstalledChineseFaces)
{
    installFontSubstitutions();
    struct Case {
        QString face;
        QString resolved;
    };
    const Case cases[] = {
        { QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN") },
        { QStringLiteral("MS Sans Serif"), QStringLiteral("WenQuanYi Micro Hei") },
        { QStringLiteral("Tahoma"), QStringLiteral("WenQuanYi Micro Hei") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.toStdString());
        // A height of -12 means a 12-pixel character height, so the resolved pixel size is 12.
        const QFontInfo info(designFont(c.face, -12));
        EXPECT_EQ(info.family(), c.resolved);
        EXPECT_EQ(info.pixelSize(), 12);
    }
}

TEST(DesignFonts, NegativeHeightIsCharacterHeightPositiveIsLineCellAndStylesApply)
{
    installFontSubstitutions();
    EXPECT_EQ(designFont(QStringLiteral("宋体"), -14).pixelSize(), 14);

    // A positive height is the whole line cell, so the characters come out smaller.
    const QFont cell = designFont(QStringLiteral("MS Sans Serif"), 20);
    EXPECT_LT(cell.pixelSize(), 20);
    // The line height must come within one pixel of the 20 asked for.
    EXPECT_NEAR(QFontMetrics(cell).height(), 20, 1);

    const QFont styled = designFont(QStringLiteral("宋体"), -12, FontStyle::Bold | FontStyle::StrikeOut);
    EXPECT_TRUE(styled.bold());
    EXPECT_FALSE(styled.italic());
    EXPECT_FALSE(styled.underline());
    EXPECT_TRUE(styled.strikeOut());
}
