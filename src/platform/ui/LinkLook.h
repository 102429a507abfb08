#pragma once

class QLabel;

namespace lianxia::platform::ui {

// A label that acts as a link looks like one only while the mouse is over it: blue and
// underlined, its other font styles kept; at rest it is black and not underlined.
void showLinkLook(QLabel* label, bool on);

} // namespace lianxia::platform::ui
