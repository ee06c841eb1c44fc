// The About box: product name and version, the system line, the release line, the icon, the
// logo drawn centred 6 pixels above the bottom, and OK; centred on the screen. Screens up to 400
// pixels high get the slightly taller form.
#pragma once

#include <QDialog>

namespace qv {

// The box's height in dialog units on a screen of that many pixels.
int AboutBoxHeightDu(int screenHeight);

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    // The logo's upper left corner in the client area.
    QPoint LogoPosition() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace qv
