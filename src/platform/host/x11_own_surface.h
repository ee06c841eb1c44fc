// The widget of one of the program's own top-level windows on the X11 desktop. What the drawing
// commands put into its client area is kept in an image of that size, so the window shows it
// whenever it is painted (uncovered, restored, shown again). The image is white until something
// is drawn; when the window changes size, what was drawn stays where it still fits and the rest
// is white.
#pragma once

#include <QImage>
#include <QWidget>

namespace qv {

class OwnSurfaceWidget final : public QWidget {
  public:
    OwnSurfaceWidget();

    // The image of the client area at its present size, to draw into (update() shows it);
    // nullptr when a surface that size would pass kMaxSurfacePixels.
    QImage* Surface();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage surface_;
};

}  // namespace qv
