#include "platform/ui/DesignFonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace lianxia::platform::ui {

void installFontSubstitutions()
{
    // A Song face for the serif design face, a plain Hei face for the two sans-serif ones; the
    // second name of each pair is there for systems that have Noto CJK instead.
    const QStringList song { QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC") };
    const QStringList hei { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC") };
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), hei);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), hei);
}

QFont designFont(const QString& face, int height, FontStyles styles)
{
    QFont font(face);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // The cell includes the leading above the characters: scale the character height so
        // that the line height comes out as asked.
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        if (cell > 0 && cell != height)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(styles.testFlag(FontStyle::Italic));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    font.setStrikeOut(styles.testFlag(FontStyle::StrikeOut));
    return font;
}

} // namespace lianxia::platform::ui
