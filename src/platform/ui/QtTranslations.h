#pragma once

namespace lianxia::platform::ui {

// Loads Qt's own Simplified Chinese texts (standard buttons read 确定 and 取消, the font dialog
// and the edit fields' context menus are Chinese). False when they are not installed; the
// program then runs with Qt's English texts. Loading twice does nothing.
bool installQtTranslations();

} // namespace lianxia::platform::ui
