// Drawing on an own window's surface (see own_surface_drawing.h).
#include "platform/host/own_surface_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <functional>

#include "dos/ansi_unicode.h"
#include "platform/host/x11_own_surface.h"

namespace qv {

namespace {

// Draws fills, text and pictures into the image behind one of the program's own windows. Each
// public function passes its drawing step to Paint, which finds the surface, runs the step, asks
// Qt for a repaint and turns the outcome into a DrawResult.
QColor ColourOf(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Runs draw on the widget's surface and shows it; false from draw is no memory.
DrawResult Paint(QWidget* w, const std::function<bool(OwnSurfaceWidget&, QImage&)>& draw) {
    // The cast also yields null for a null pointer or a widget of another class, and both report
    // NoWindow.
    auto* widget = dynamic_cast<OwnSurfaceWidget*>(w);
    if (widget == nullptr) return DrawResult::NoWindow;
    QImage* surface = widget->Surface();
    if (surface == nullptr || !draw(*widget, *surface)) return DrawResult::NoMemory;
    widget->update();
    return DrawResult::Drawn;
}

}  // namespace

DrawResult FillOwnSurface(QWidget* widget, Rgb colour) {
    return Paint(widget, [colour](OwnSurfaceWidget&, QImage& surface) {
        surface.fill(ColourOf(colour));
        return true;
    });
}

DrawResult DrawTextOnOwnSurface(QWidget* w, int x, int y, std::string_view ansi) {
    return Paint(w, [&](OwnSurfaceWidget& widget, QImage& surface) {
        QPainter painter(&surface);
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.setBackground(Qt::white);
        painter.setBackgroundMode(Qt::OpaqueMode);
        const QFontMetrics metrics(widget.font());
        // Qt places text by its baseline, while y is the top of the line: with y 10 and an ascent
        // of 12 the baseline is at 22.
        painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(AnsiToUtf8(ansi)));
        return true;
    });
}

DrawResult DrawImageOnOwnSurface(QWidget* w, int x, int y, const PixelImage& image) {
    return Paint(w, [&](OwnSurfaceWidget&, QImage& surface) {
        QImage picture(image.width, image.height, QImage::Format_RGB32);
        if (picture.isNull()) return false;  // no memory for it
        for (int row = 0; row < image.height; ++row) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
            // Sets the top byte to opaque: 0x00102030 becomes 0xFF102030.
            for (int col = 0; col < image.width; ++col) line[col] = 0xFF000000u | image.At(col, row);
        }
        // The temporary painter ends with this statement, before Paint calls update.
        QPainter(&surface).drawImage(x, y, picture);
        return true;
    });
}

}  // namespace qv
