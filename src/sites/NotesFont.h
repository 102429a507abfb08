#pragma once

#include "platform/ui/DesignFonts.h"
#include "platform/ui/FontChooser.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace lianxia::sites {

enum class FontPitch { Default, Variable, Fixed };

// A font described the way the data file stores it: a character set, a colour as a Windows
// colour value (0x00BBGGRR), a height in pixels (negative: the character height, positive: the
// line cell, 0: the default), a face name of at most 31 code page 936 bytes, a pitch and styles.
// The character set means nothing to Qt; it is carried so that it is stored back unchanged.
struct NotesFont {
    int charset = 1; // the default character set
    int color = 0; // black
    int height = -11;
    QString name = QStringLiteral("MS Sans Serif");
    FontPitch pitch = FontPitch::Default;
    platform::ui::FontStyles styles;

    bool operator==(const NotesFont&) const = default;
};

// The font object of the font dialog as the window is designed: "MS Sans Serif", 8 points.
inline NotesFont designedDialogFont()
{
    return {};
}
// The notes memo's font as designed: "宋体", 14 pixels, GB2312, black.
inline NotesFont designedMemoFont()
{
    return { 134, 0, -14, QStringLiteral("宋体"), FontPitch::Default, {} };
}

// The font columns of the settings row. Empty columns read as 0 or the empty text.
struct FontColumns {
    int charset = 0;
    int color = 0;
    int height = 0;
    QString name;
    int size = 0;
    QString pitch;
    QString fsBold;
    QString fsItalic;
    QString fsUnderline;
    QString fsStrikeout;

    bool operator==(const FontColumns&) const = default;
};

// a x b / c, rounded to the nearest integer with halves away from zero; -1 when c is 0.
int mulDiv(qint64 a, qint64 b, qint64 c);
// The character height of a size in whole points: -(size x dpi / 72).
int heightForSize(int size, int dpi);
// The size in whole points of a height: -(height x 72 / dpi); a character height gives a
// positive size.
int sizeForHeight(int height, int dpi);
// The character height of a size in points given to a tenth, as the font dialog chooses it.
int heightForPoints(double points, int dpi);
// The size in points, to a tenth, of characters pixels high.
double pointsForPixels(int pixels, int dpi);

// The face name as a font object keeps it: the first 31 code page 936 bytes, whole characters.
QString faceName(const QString& name);

// Builds the stored font on a font object, in the order the settings are read: the character
// set, the colour, the height, a non-empty name, the size (which sets the height anew), a pitch
// named exactly, and each style whose column holds its own name (styles are only ever added).
void restoreFont(NotesFont& font, const FontColumns& columns, int dpi);
// The columns that store a font; the size is read back from the height.
FontColumns storedForm(const NotesFont& font, int dpi);

QString pitchName(FontPitch pitch);

// What the font dialog is started with for a font that shows at pixels high.
platform::ui::FontChoice dialogStart(const NotesFont& font, int pixels, int dpi);
// The font object after the dialog chose choice: its character set stays; the pitch is the face's.
NotesFont chosenFont(const NotesFont& before, const platform::ui::FontChoice& choice, int dpi, FontPitch facePitch);
// Whether a face is fixed or variable pitch, as this system resolves it.
FontPitch pitchOfFace(const QString& name);

// The Qt font and the text colour a control shows for a stored font.
QFont toQFont(const NotesFont& font);
QColor textColor(int color);
int colorValue(const QColor& color);

} // namespace lianxia::sites
