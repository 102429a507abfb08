#include "about/ProgramIcon.h"

#include <QPainter>

namespace lianxia::about {

QPixmap programPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32 x 32 grid and scaled to the size asked for.
    painter.scale(size / 32.0, size / 32.0);

    // The box: a body and a lid.
    const QColor boxColor(0x2e, 0x6b, 0x8a);
    painter.setPen(QPen(boxColor.darker(140), 1.2));
    painter.setBrush(boxColor);
    painter.drawRoundedRect(QRectF(3, 11, 26, 18), 2.5, 2.5);
    painter.setBrush(boxColor.lighter(125));
    painter.drawRoundedRect(QRectF(2, 7, 28, 6), 2, 2);

    // The chain: two links lying across each other, over the box's front.
    QPen link(QColor(0xf2, 0xc1, 0x4e), 2.6);
    link.setCapStyle(Qt::RoundCap);
    painter.setPen(link);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(7, 16, 12, 8), 4, 4);
    painter.drawRoundedRect(QRectF(14, 16, 12, 8), 4, 4);
    return pixmap;
}

} // namespace lianxia::about
