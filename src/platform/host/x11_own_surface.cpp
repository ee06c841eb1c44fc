// OwnSurfaceWidget (see x11_own_surface.h).
#include "platform/host/x11_own_surface.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "dos/pixel_image.h"

namespace qv {

namespace {

constexpr int kBorder = 1;  // a bordered window's border, each side

}  // namespace

OwnSurfaceWidget::OwnSurfaceWidget(bool bordered) : bordered_(bordered) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    if (bordered_) setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

QRect OwnSurfaceWidget::ClientArea() const {
    const int b = bordered_ ? kBorder : 0;
    return rect().adjusted(b, b, -b, -b);
}

QImage* OwnSurfaceWidget::Surface() {
    // A client area of no size draws into a pixel that is never shown.
    const QSize size = ClientArea().size().expandedTo(QSize(1, 1));
    if (surface_.size() == size) return &surface_;
    if (static_cast<long long>(size.width()) * size.height() > kMaxSurfacePixels) return nullptr;
    QImage fitted(size, QImage::Format_RGB32);
    if (fitted.isNull()) return nullptr;  // no memory for it
    fitted.fill(Qt::white);
    if (!surface_.isNull()) QPainter(&fitted).drawImage(0, 0, surface_);
    surface_ = std::move(fitted);
    return &surface_;
}

void OwnSurfaceWidget::closeEvent(QCloseEvent* event) {
    if (!closeRequest_) return QWidget::closeEvent(event);
    event->ignore();
    closeRequest_();
}

void OwnSurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect client = ClientArea();
    if (bordered_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect dirty = event->rect() & client;
    painter.fillRect(dirty, Qt::white);
    // The surface's pixels are the client area's, from its own upper left corner.
    if (!surface_.isNull()) painter.drawImage(dirty.topLeft(), surface_, dirty.translated(-client.topLeft()));
}

}  // namespace qv
