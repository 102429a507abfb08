/*
 * Converts fonts between the stored settings columns, the font object, Qt fonts and the font
 * dialog. Every size conversion goes through mulDiv, which rounds halves away from zero; negative
 * heights mean character height. restoreFont reads columns onto an existing font and storedForm
 * writes them back. dialogStart and chosenFont carry a font into and out of the dialog. Colours
 * are packed with red in the low byte.
 */
#include "sites/NotesFont.h"

#include "platform/CodePage936.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lianxia::sites {

using platform::ui::FontStyle;

namespace {

// A style column counts as set only when it holds exactly its own name; storedForm writes that
// name or the empty text.
const QString kFsBold = QStringLiteral("fsBold");
const QString kFsItalic = QStringLiteral("fsItalic");
const QString kFsUnderline = QStringLiteral("fsUnderline");
const QString kFsStrikeout = QStringLiteral("fsStrikeout");

// Face names live in a 32-byte buffer with its terminating zero.
constexpr qsizetype kFaceNameBytes = 31;

// Saturates rather than wraps: a quotient beyond the int range becomes the int minimum or maximum.
int clampedInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString styleColumn(const NotesFont& font, FontStyle style, const QString& name)
{
    return font.styles.testFlag(style) ? name : QString();
}

} // namespace

int mulDiv(qint64 a, qint64 b, qint64 c)
{
    if (c == 0)
        return -1;
    const qint64 product = a * b;
    const qint64 divisor = std::llabs(c);
    // Adding half the divisor before dividing the magnitudes rounds halves up, and the sign is
    // applied afterwards, so halves go away from zero. Example: 8 × 96 / 72 gives (1536 + 72) /
    // 144 = 11.
    const qint64 rounded = (std::llabs(product) * 2 + divisor) / (2 * divisor);
    return clampedInt((product < 0) != (c < 0) ? -rounded : rounded);
}

int heightForSize(int size, int dpi)
{
    // Example at 96 dpi: size 8 gives -11, the designed dialog font's height.
    return -mulDiv(size, dpi, 72);
}

int sizeForHeight(int height, int dpi)
{
    // Example: height -11 at 96 dpi gives -792 / 96 = -8.25, which rounds to -8 and is negated to
    // 8.
    return -mulDiv(height, 72, dpi);
}

int heightForPoints(double points, int dpi)
{
    // Rounding the points to tenths first lets the divisor 720 keep one decimal. Example: 10.5
    // points at 96 dpi gives 105 × 96 / 720 = 14, so the height is -14.
    const qint64 tenths = std::llround(points * 10);
    return -mulDiv(tenths, dpi, 720);
}

double pointsForPixels(int pixels, int dpi)
{
    // Example: 14 pixels at 96 dpi give 10080 / 96 = 105 tenths, which is 10.5 points.
    return static_cast<double>(mulDiv(pixels, 720, dpi)) / 10;
}

QString faceName(const QString& name)
{
    return platform::cp936Truncated(name, kFaceNameBytes);
}

void restoreFont(NotesFont& font, const FontColumns& columns, int dpi)
{
    font.charset = columns.charset;
    font.color = columns.color;
    font.height = columns.height;
    if (!columns.name.isEmpty())
        font.name = faceName(columns.name);
    // A size column of 0 gives height 0, which toQFont shows at the system's default size.
    font.height = heightForSize(columns.size, dpi);
    // A pitch text that matches none of the three names leaves the pitch the font already had.
    if (columns.pitch == QStringLiteral("fpDefault"))
        font.pitch = FontPitch::Default;
    else if (columns.pitch == QStringLiteral("fpVariable"))
        font.pitch = FontPitch::Variable;
    else if (columns.pitch == QStringLiteral("fpFixed"))
        font.pitch = FontPitch::Fixed;
    if (columns.fsBold == kFsBold)
        font.styles |= FontStyle::Bold;
    if (columns.fsItalic == kFsItalic)
        font.styles |= FontStyle::Italic;
    if (columns.fsUnderline == kFsUnderline)
        font.styles |= FontStyle::Underline;
    if (columns.fsStrikeout == kFsStrikeout)
        font.styles |= FontStyle::StrikeOut;
}

FontColumns storedForm(const NotesFont& font, int dpi)
{
    // The height goes out as it is and the size is derived from it. Example: -11 at 96 dpi stores
    // size 8, which restoreFont turns back into -11.
    return { font.charset, font.color, font.height, font.name, sizeForHeight(font.height, dpi), pitchName(font.pitch),
        styleColumn(font, FontStyle::Bold, kFsBold), styleColumn(font, FontStyle::Italic, kFsItalic),
        styleColumn(font, FontStyle::Underline, kFsUnderline), styleColumn(font, FontStyle::StrikeOut, kFsStrikeout) };
}

QString pitchName(FontPitch pitch)
{
    switch (pitch) {
    case FontPitch::Variable:
        return QStringLiteral("fpVariable");
    case FontPitch::Fixed:
        return QStringLiteral("fpFixed");
    case FontPitch::Default:
        break;
    }
    return QStringLiteral("fpDefault");
}

platform::ui::FontChoice dialogStart(const NotesFont& font, int pixels, int dpi)
{
    // Sizes the list offers (whole and half points) show as they are; any other shows as the
    // whole size it is stored as, not as 11.3.
    const double exact = pointsForPixels(pixels, dpi);
    // Example at 96 dpi, 15 pixels: exact is 11.3, the nearest half is 11.5, which is not a match,
    // so the dialog shows sizeForHeight(-15) = 11.
    const double halves = std::round(exact * 2) / 2;
    const double shown = std::abs(exact - halves) < 1e-6 ? halves : sizeForHeight(-pixels, dpi);
    return { font.name, shown, font.styles, textColor(font.color) };
}

NotesFont chosenFont(const NotesFont& before, const platform::ui::FontChoice& choice, int dpi, FontPitch facePitch)
{
    NotesFont font = before;
    font.name = faceName(choice.family);
    font.height = heightForPoints(choice.pointSize, dpi);
    font.styles = choice.styles;
    font.color = colorValue(choice.color);
    font.pitch = facePitch;
    return font;
}

FontPitch pitchOfFace(const QString& name)
{
    // QFontInfo describes the face actually resolved, so an unknown name reports the pitch of the
    // substitute face.
    return QFontInfo(QFont(name)).fixedPitch() ? FontPitch::Fixed : FontPitch::Variable;
}

QFont toQFont(const NotesFont& font)
{
    QFont qfont = platform::ui::designFont(font.name, font.height, font.styles);
    // Height 0 is the system's default size, not the size of whatever control shows the font.
    if (font.height == 0) {
        const QFont system = QGuiApplication::font();
        // The application font may be set in pixels or in points; pixelSize is not positive when
        // it was set in points, so the point size is copied instead.
        if (system.pixelSize() > 0)
            qfont.setPixelSize(system.pixelSize());
        else
            qfont.setPointSizeF(system.pointSizeF());
    }
    // Only Fixed forces fixed pitch; Default and Variable keep what designFont built.
    if (font.pitch == FontPitch::Fixed)
        qfont.setFixedPitch(true);
    return qfont;
}

QColor textColor(int color)
{
    // Negative values name system colours; the one a font carries is the window text colour.
    if (color < 0)
        return Qt::black;
    // Red is the low byte, then green, then blue: 0x0000FF is pure red. colorValue packs the same
    // way and drops alpha.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int colorValue(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace lianxia::sites
