// The widget of one of the program's own top-level windows on the X11 desktop. What the drawing
// commands put into its client area is kept in an image of that size, so the window shows it
// whenever it is painted (uncovered, restored, shown again). The image is white until something
// is drawn; when the window changes size, what was drawn stays where it still fits and the rest
// is white. A bordered window (a script's own: a pop-up with a one-pixel border and no caption)
// is left undecorated by the window manager and draws its border itself, inside its rectangle,
// which is then its outer one as the program gives it. The user's closing the window (the window manager's
// close button) is handed to the program as a request, and the widget stays until the program destroys the
// window.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

namespace qv {

class OwnSurfaceWidget final : public QWidget {
  public:
    explicit OwnSurfaceWidget(bool bordered);

    // The image of the client area at its present size, to draw into (update() shows it);
    // nullptr when a surface that size would pass kMaxSurfacePixels.
    QImage* Surface();
    // What a close by the user asks for; it must not destroy the widget at once (it runs inside
    // the widget's own event). Without one, the widget only hides, as any.
    void SetCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QRect ClientArea() const;  // the widget less its border

    const bool bordered_;
    QImage surface_;
    std::function<void()> closeRequest_;
};

}  // namespace qv
