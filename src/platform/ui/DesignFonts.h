#pragma once

#include <QFlags>
#include <QFont>
#include <QString>

namespace lianxia::platform::ui {

// The windows are designed with faces this system does not have ("宋体", "MS Sans Serif",
// "Tahoma"). Each is substituted by real faces that hold every Chinese character, so no text
// falls back to a face of another writing system (with LANG=C that would be a Japanese one).
void installFontSubstitutions();

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// A font as a window design gives it: a face name and a height in pixels. A negative height is
// the character height (-12: characters 12 pixels high), a positive one the height of the whole
// line cell, 0 the default size.
QFont designFont(const QString& face, int height, FontStyles styles = {});

} // namespace lianxia::platform::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(lianxia::platform::ui::FontStyles)
