// X11Desktop: drawing into the program's own top-level windows (PAINTWINDOW, WRITETEXT,
// DISPLAYBITMAP), through the image each one's widget keeps (x11_own_surface.h). Other programs'
// windows, the desktop window and child windows have no surface of ours: drawing there reports
// that the window has none, and nothing is drawn. Coordinates are the client area's, inside a
// bordered window's border.
#include <QFontMetrics>
#include <QPainter>

#include "platform/host/x11_own_surface.h"
#include "platform/host/x11_own_window.h"
#include "platform/qt/qt_ansi.h"

namespace qv {

namespace {

QColor ColourOf(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

DrawResult X11Desktop::PaintOwn(Hwnd hwnd, const std::function<bool(OwnSurfaceWidget&, QImage&)>& draw) {
    OwnWindow* w = Own(hwnd);
    if (w) MakeWidget(hwnd, *w);  // a hidden window is drawn into too, and shows it when shown
    auto* widget = w ? dynamic_cast<OwnSurfaceWidget*>(w->widget.get()) : nullptr;
    if (widget == nullptr) return DrawResult::NoWindow;
    QImage* surface = widget->Surface();
    if (surface == nullptr || !draw(*widget, *surface)) return DrawResult::NoMemory;
    widget->update();
    return DrawResult::Drawn;
}

DrawResult X11Desktop::FillClient(Hwnd hwnd, Rgb colour) {
    return PaintOwn(hwnd, [colour](OwnSurfaceWidget&, QImage& surface) {
        surface.fill(ColourOf(colour));
        return true;
    });
}

DrawResult X11Desktop::DrawText(Hwnd hwnd, int x, int y, std::string_view text) {
    return PaintOwn(hwnd, [&](OwnSurfaceWidget& widget, QImage& surface) {
        QPainter painter(&surface);
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.setBackground(Qt::white);
        painter.setBackgroundMode(Qt::OpaqueMode);
        // (x, y) is the upper left corner of the text, not its baseline.
        const QFontMetrics metrics(widget.font());
        painter.drawText(QPoint(x, y + metrics.ascent()), QStringOfAnsi(text));
        return true;
    });
}

DrawResult X11Desktop::DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) {
    return PaintOwn(hwnd, [&](OwnSurfaceWidget&, QImage& surface) {
        QImage picture(image.width, image.height, QImage::Format_RGB32);
        if (picture.isNull()) return false;  // no memory for it
        for (int row = 0; row < image.height; ++row) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
            for (int col = 0; col < image.width; ++col) line[col] = 0xFF000000u | image.At(col, row);
        }
        QPainter(&surface).drawImage(x, y, picture);
        return true;
    });
}

}  // namespace qv
