#pragma once

#include <QSize>

namespace lianxia::sites {

// The frame the main window was designed with: 878 x 612 outside around 870 x 580 inside.
// Stored sizes are outer sizes with this frame, whatever frame the window manager really draws,
// so a size restored and stored again never drifts from run to run.
inline constexpr QSize kDesignedFrame { 8, 32 };

inline QSize outerSize(QSize client)
{
    return client + kDesignedFrame;
}
inline QSize clientSize(QSize outer)
{
    return outer - kDesignedFrame;
}

} // namespace lianxia::sites
