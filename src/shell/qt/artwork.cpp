// Drawing the icon and the logo (see artwork.h).
#include "shell/qt/artwork.h"

#include <QPainter>

namespace qv {

// Paints two fixed-size pictures from scratch on each call, with coordinates chosen for exactly
// those sizes.
QPixmap ProgramIcon() {
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(QPen(Qt::black, 1));
    // The half-pixel offsets put the one-pixel outline on whole pixels, which keeps its straight
    // edges sharp.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    p.setPen(QPen(Qt::yellow, 3));  // a script page with a run arrow
    p.drawLine(8, 10, 20, 10);
    p.drawLine(8, 16, 16, 16);
    p.setBrush(Qt::green);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(17, 17), QPoint(27, 23), QPoint(17, 29)}));
    return pix;
}

QPixmap CompanyLogo() {
    QPixmap pix(kLogoWidth, kLogoHeight);
    pix.fill(QColor(0, 0, 128));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 255, 255), 3));
    // The radii are 8, 14, 20 and 26. With the pen's width the outer ring reaches x = 55.5, just
    // short of the text at 56.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPoint(28, 40), 8 + i * 6, 8 + i * 6);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(QRect(56, 14, 100, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvale"));
    font.setBold(false);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(56, 44, 100, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("scripts that work"));
    return pix;
}

}  // namespace qv
