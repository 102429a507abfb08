#pragma once

#include <QPixmap>

namespace lianxia::about {

// The program's picture, drawn rather than shipped: a box with a chain across it. The About box
// shows it at 32 x 32; it scales to any other size.
QPixmap programPixmap(int size = 32);

} // namespace lianxia::about
