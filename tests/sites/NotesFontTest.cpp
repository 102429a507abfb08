/*
 * Checks how the notes font is converted and stored. Point sizes become signed pixel heights and
 * back, with halves rounded away from zero. A NotesFont is restored from FontColumns: only exactly
 * spelled names change the pitch or add styles, and the face name is cut to 31 bytes. The
 * remaining tests cover the stored form with its colour byte order, the QFont built from a font,
 * and the values the font dialog starts with and hands back.
 */
#include "sites/NotesFont.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace lianxia::sites;
using lianxia::platform::ui::FontChoice;
using lianxia::platform::ui::FontStyle;

// A positive size gives a negative height at size × dpi / 72. For example, 11 pt at 96 dpi is
// 14.67, which gives -15. At 120 dpi, 7 pt is 11.67, which gives -12. A negative size gives a
// positive height.
TEST(NotesFont, SizesAndHeightsConvertWithHalvesRoundedAwayFromZero)
{
    struct Case {
        int size;
        int dpi;
        int height;
    };
    const Case toHeight[] = { { 11, 96, -15 }, { 10, 96, -13 }, { 8, 96, -11 }, { 9, 96, -12 }, { 0, 96, 0 },
        { -3, 96, 4 }, { 12, 120, -20 }, { 7, 120, -12 }, { 9, 144, -18 } };
    for (const Case& c : toHeight)
        EXPECT_EQ(heightForSize(c.size, c.dpi), c.height) << c.size << " pt at " << c.dpi;

    // Heights go back as |height| × 72 / dpi with the sign flipped. For example, -14 px at 96 dpi
    // is 10.5, which rounds away from zero to 11. At 120 dpi, -18 is 10.8, which gives 11.
    const Case toSize[]
        = { { 11, 96, -14 }, { 8, 96, -11 }, { 10, 96, -13 }, { 0, 96, 0 }, { -11, 96, 14 }, { 11, 120, -18 } };
    for (const Case& c : toSize)
        EXPECT_EQ(sizeForHeight(c.height, c.dpi), c.size) << c.height << " px at " << c.dpi;

    // Fractional points convert the same way: 11.3 pt is 15.07 px, which gives -15. Going back
    // keeps a fraction, so 15 px (11.25 pt) comes back as 11.3.
    EXPECT_EQ(heightForPoints(10.5, 96), -14);
    EXPECT_EQ(heightForPoints(11.3, 96), -15);
    EXPECT_EQ(pointsForPixels(14, 96), 10.5);
    EXPECT_EQ(pointsForPixels(15, 96), 11.3);
    // -15 / 2 is -7.5, which rounds away from zero to -8. A zero divisor gives -1 instead of
    // failing.
    EXPECT_EQ(mulDiv(-5, 3, 2), -8);
    EXPECT_EQ(mulDiv(1, 1, 0), -1);
}

// The Size column is rounded from 10.5 to 11. Restoring rebuilds the height from Size, not from
// Height, so the font comes back at -15 rather than -14.
TEST(NotesFont, TenAndAHalfPointsAreStoredAsMinus14AndSize11AndComeBackAtMinus15)
{
    const NotesFont chosen = chosenFont(designedMemoFont(),
        { QStringLiteral("宋体"), 10.5, FontStyle::Bold, QColor(Qt::black) }, 96, FontPitch::Variable);
    const FontColumns stored = storedForm(chosen, 96);
    EXPECT_EQ(stored.height, -14);
    EXPECT_EQ(stored.size, 11);
    EXPECT_EQ(stored.charset, 134); // the dialog leaves the character set alone

    NotesFont restored = designedDialogFont();
    restoreFont(restored, stored, 96);
    EXPECT_EQ(restored.height, -15);
    EXPECT_EQ(restored.name, QStringLiteral("宋体"));
    EXPECT_EQ(restored.styles, FontStyle::Bold);
}

// With every column empty, the designed face is kept and the other fields fall to zero or default.
// Colour 0 reads back as black.
TEST(NotesFont, EmptyColumnsGiveTheDesignedFaceAtTheDefaultHeightCharsetZeroAndBlack)
{
    NotesFont font = designedDialogFont();
    restoreFont(font, FontColumns {}, 96);
    EXPECT_EQ(font.name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.height, 0);
    EXPECT_EQ(font.charset, 0);
    EXPECT_EQ(font.color, 0);
    EXPECT_EQ(font.pitch, FontPitch::Default);
    EXPECT_EQ(font.styles, lianxia::platform::ui::FontStyles {});
    EXPECT_EQ(textColor(font.color), QColor(Qt::black));
}

// Style names must match case, so 'fsstrikeout' is ignored. A style that is not named is never
// cleared, so the Italic set beforehand stays.
TEST(NotesFont, StylesNamedExactlyAreAddedAndNoneIsRemoved)
{
    NotesFont font = designedDialogFont();
    font.styles = FontStyle::Italic;
    FontColumns columns;
    columns.fsBold = QStringLiteral("fsBold");
    columns.fsUnderline = QStringLiteral("fsUnderline");
    columns.fsStrikeout = QStringLiteral("fsstrikeout");
    restoreFont(font, columns, 96);
    EXPECT_EQ(font.styles, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline);
}

// Each case starts from Variable, so a result of Variable means the stored text was not taken.
TEST(NotesFont, APitchIsTakenOnlyWhenNamedExactly)
{
    const struct {
        const char* stored;
        FontPitch pitch;
    } cases[] = {
        { "fpFixed", FontPitch::Fixed },
        { "fpDefault", FontPitch::Default },
        { "fpVariable", FontPitch::Variable },
        { "fpfixed", FontPitch::Variable },
        { "FPDEFAULT", FontPitch::Variable },
        { "", FontPitch::Variable },
    };
    for (const auto& c : cases) {
        NotesFont font = designedDialogFont();
        font.pitch = FontPitch::Variable;
        FontColumns columns;
        columns.pitch = QString::fromUtf8(c.stored);
        restoreFont(font, columns, 96);
        EXPECT_EQ(font.pitch, c.pitch) << c.stored;
    }
}

// Each 宋 counts two bytes. Fifteen of them fill 30 bytes and a sixteenth would need 32, so only
// fifteen stay. After 'abc', only fourteen fit, since 3 + 28 = 31.
TEST(NotesFont, AnEmptyNameKeepsTheFaceAndOnly31BytesOfANameTakeEffect)
{
    const QString twenty = QString(20, QChar(0x5B8B)); // 宋, two bytes each
    const struct {
        QString stored;
        QString face;
    } cases[] = {
        { QString(), QStringLiteral("MS Sans Serif") },
        { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans") },
        { twenty, twenty.left(15) },
        { QString(32, QLatin1Char('a')), QString(31, QLatin1Char('a')) },
        { QStringLiteral("abc") + twenty, QStringLiteral("abc") + twenty.left(14) },
    };
    for (const auto& c : cases) {
        NotesFont font = designedDialogFont();
        FontColumns columns;
        columns.name = c.stored;
        restoreFont(font, columns, 96);
        EXPECT_EQ(font.name, c.face);
    }
    // A face chosen in the dialog is held the same way.
    EXPECT_EQ(chosenFont(designedMemoFont(), { twenty, 12, {}, QColor(Qt::black) }, 96, FontPitch::Variable).name,
        twenty.left(15));
}

// Red goes in the low byte, so 0x12,0x34,0x56 is stored as 0x563412. Size is 20 × 72 / 96 = 15. A
// style that is not set is stored as an empty string.
TEST(NotesFont, TheStoredFormNamesItsPitchStylesAndWindowsColour)
{
    const NotesFont font { 134, colorValue(QColor(0x12, 0x34, 0x56)), -20, QStringLiteral("DejaVu Sans Mono"),
        FontPitch::Fixed, FontStyle::Bold | FontStyle::StrikeOut };
    const FontColumns expected { 134, 0x563412, -20, QStringLiteral("DejaVu Sans Mono"), 15, QStringLiteral("fpFixed"),
        QStringLiteral("fsBold"), QString(), QString(), QStringLiteral("fsStrikeout") };
    EXPECT_EQ(storedForm(font, 96), expected);
    EXPECT_EQ(pitchName(FontPitch::Default), QStringLiteral("fpDefault"));
    EXPECT_EQ(pitchName(FontPitch::Variable), QStringLiteral("fpVariable"));

    // Restored on the designed object, it comes back whole.
    NotesFont restored = designedDialogFont();
    restoreFont(restored, expected, 96);
    EXPECT_EQ(restored, font);

    // A value with its high bit set is treated as a system colour and shows as black here.
    EXPECT_EQ(textColor(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(textColor(0x0000FF), QColor(Qt::red));
    // A system colour value has its high bit set.
    EXPECT_EQ(textColor(static_cast<int>(0x80000008u)), QColor(Qt::black));
}

// The pixel size is the magnitude of the height. pitchOfFace reports fixed or variable from the
// face itself.
TEST(NotesFont, TheQtFontFollowsHeightStylesAndAFixedPitch)
{
    const QFont qfont
        = toQFont({ 134, 0, -15, QStringLiteral("宋体"), FontPitch::Fixed, FontStyle::Bold | FontStyle::Underline });
    EXPECT_EQ(qfont.family(), QStringLiteral("宋体"));
    EXPECT_EQ(qfont.pixelSize(), 15);
    EXPECT_TRUE(qfont.bold());
    EXPECT_TRUE(qfont.underline());
    EXPECT_FALSE(qfont.italic());
    EXPECT_TRUE(qfont.fixedPitch());
    EXPECT_FALSE(toQFont(designedMemoFont()).fixedPitch());

    EXPECT_EQ(pitchOfFace(QStringLiteral("DejaVu Sans Mono")), FontPitch::Fixed);
    EXPECT_EQ(pitchOfFace(QStringLiteral("DejaVu Sans")), FontPitch::Variable);
}

// 14 px at 96 dpi opens the dialog at 10.5 pt, and colour 0x0000FF opens as red.
TEST(NotesFont, TheDialogStartsWithTheFontsFaceSizeStylesAndColour)
{
    const NotesFont font { 134, 0x0000FF, -14, QStringLiteral("宋体"), FontPitch::Default, FontStyle::Italic };
    const FontChoice start = dialogStart(font, 14, 96);
    EXPECT_EQ(start, (FontChoice { QStringLiteral("宋体"), 10.5, FontStyle::Italic, QColor(Qt::red) }));

    // Confirmed unchanged, the dialog gives back the same font.
    EXPECT_EQ(chosenFont(font, start, 96, FontPitch::Default), font);

    // 15 pixels are 11.25 points: the dialog shows the whole size the font is stored with.
    EXPECT_EQ(dialogStart(font, 15, 96).pointSize, 11.0);
    EXPECT_EQ(dialogStart(font, 16, 96).pointSize, 12.0);
}
