/*
 * Switches a label between a link look, blue and underlined, and plain black text by changing only
 * its palette and font.
 */
#include "about/LinkLook.h"

#include <QLabel>

namespace lianxia::about {

void showLinkLook(QLabel* label, bool on)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::blue) : QColor(Qt::black));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace lianxia::about
