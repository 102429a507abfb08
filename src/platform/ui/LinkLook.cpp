/*
 * Toggles a label's link look: window text turns blue or black, and only the underline bit of its
 * current font changes.
 */
#include "platform/ui/LinkLook.h"

#include <QLabel>

namespace lianxia::platform::ui {

void showLinkLook(QLabel* label, bool on)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::blue) : QColor(Qt::black));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace lianxia::platform::ui
