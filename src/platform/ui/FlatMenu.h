#pragma once

class QMenu;

namespace lianxia::platform::ui {

// The flat look of the main window's menus: button-face background with a thin border, a
// 24-pixel column for icons on the left, the selected item on a light tint of the highlight
// colour framed in the highlight colour, menu-text colour throughout, "Tahoma" 11 pixels (that
// is, its substitute). Colours are taken from the menu's palette when this is applied.
void applyFlatMenuLook(QMenu* menu);

} // namespace lianxia::platform::ui
