#pragma once

class QApplication;

namespace lianxia::platform::ui {

// Everything the program sets on the application before its first window: the title "链匣"
// (taskbar, message box captions), the font substitutions with a Chinese default face, and Qt's
// Chinese texts.
void setUpApplication(QApplication& application);

} // namespace lianxia::platform::ui
