/*
 * Builds one style sheet from the menu's palette as it is at the moment of the call and sets it on
 * the menu together with the Tahoma design font. The colours are copied into the sheet text, so a
 * later palette change reaches the menu only when this is applied again.
 */
#include "platform/ui/FlatMenu.h"

#include "platform/ui/DesignFonts.h"

#include <QMenu>

namespace lianxia::platform::ui {
namespace {

// Black menu text stays readable on the selection: it is the highlight colour thinned out
// over the window colour, not the full highlight.
QColor tint(const QColor& colour, const QColor& base, int percent)
{
    // Works per channel with integer division. Example: highlight 0 over base 255 at 30 percent
    // gives (0*30 + 255*70)/100 = 178.
    auto mix = [percent](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
    return QColor(mix(colour.red(), base.red()), mix(colour.green(), base.green()), mix(colour.blue(), base.blue()));
}

constexpr int kIconColumn = 24;
constexpr int kSelectionPercent = 30;

} // namespace

void applyFlatMenuLook(QMenu* menu)
{
    const QPalette palette = menu->palette();
    const QColor face = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Highlight);
    // The first arg call fills %1 to %6, leaving %7 for the second. That second call sets the
    // item's left padding and the separator's left margin to the icon column plus 6, that is 24 +
    // 6 = 30 pixels.
    const QString sheet
        = QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; padding: 1px; }"
                         "QMenu::item { background-color: transparent; color: %3; border: 1px solid transparent;"
                         " padding: 3px 20px 3px %7px; }"
                         "QMenu::item:selected { background-color: %4; border-color: %5; }"
                         "QMenu::item:disabled { color: %6; background-color: transparent; border-color: transparent; }"
                         "QMenu::separator { height: 1px; background-color: %2; margin: 2px 0px 2px %7px; }")
              .arg(face.name(), palette.color(QPalette::Dark).name(), palette.color(QPalette::WindowText).name(),
                  tint(highlight, palette.color(QPalette::Base), kSelectionPercent).name(), highlight.name(),
                  palette.color(QPalette::Disabled, QPalette::WindowText).name())
              .arg(kIconColumn + 6);
    menu->setStyleSheet(sheet);
    // The -11 asks for characters 11 pixels high, not for an 11-pixel line cell.
    menu->setFont(designFont(QStringLiteral("Tahoma"), -11));
}

} // namespace lianxia::platform::ui
