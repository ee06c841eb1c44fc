// OwnSurfaceWidget (see x11_own_surface.h).
#include "platform/host/x11_own_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/pixel_image.h"

namespace qv {

OwnSurfaceWidget::OwnSurfaceWidget() {
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
}

QImage* OwnSurfaceWidget::Surface() {
    const QSize size = this->size();
    if (surface_.size() == size) return &surface_;
    if (static_cast<long long>(size.width()) * size.height() > kMaxSurfacePixels) return nullptr;
    QImage fitted(size, QImage::Format_RGB32);
    if (fitted.isNull()) return nullptr;  // no memory for it
    fitted.fill(Qt::white);
    if (!surface_.isNull()) QPainter(&fitted).drawImage(0, 0, surface_);
    surface_ = std::move(fitted);
    return &surface_;
}

void OwnSurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (!surface_.isNull()) painter.drawImage(event->rect().topLeft(), surface_, event->rect());
}

}  // namespace qv
