// The About box (see about_box.h).
#include "shell/qt/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "shell/qt/artwork.h"

namespace qv {

namespace {

// Dialog units in pixels: a quarter of the average character width across, an eighth of the
// font's height down, for a font of 7 by 16 pixels.
constexpr int DuX(int du) {
    // Multiplying first keeps the fraction until the end, where it is dropped: 62 units are 434 /
    // 4 = 108 pixels.
    return du * 7 / 4;
}
constexpr int DuY(int du) {
    return du * 2;
}
// 140 units make 245 pixels.
constexpr int kWidthPx = DuX(140);
constexpr int kTallHeightDu = 164;  // screens up to 400 pixels high
constexpr int kHeightDu = 162;
constexpr int kLowScreen = 400;

// The label is as wide as the box, so centring the text in the label centres it in the box. The
// parent owns the label.
QLabel* CentredLine(QWidget* parent, const QString& text, int y) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, DuY(y), kWidthPx, DuY(8));
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Quorvale"));
    setModal(true);
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen the height counts as 0, which selects the taller form: 164 units, 328
    // pixels.
    setFixedSize(kWidthPx, DuY(AboutBoxHeightDu(screen ? screen->geometry().height() : 0)));
    CentredLine(this, QStringLiteral("Quorvale 1.30B"), 5);
    CentredLine(this, QStringLiteral("For Windows 3.XX"), 14);
    CentredLine(this, QStringLiteral("Released December 2026"), 32)
        ->setObjectName(QStringLiteral("releaseLine"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon());
    icon->setGeometry(DuX(62), DuY(44), 32, 32);
    auto* ok = new QPushButton(QStringLiteral("OK!"), this);
    // showEvent finds the button by this name.
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(DuX(54), DuY(102), DuX(32), DuY(14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// A height of exactly 400 still counts as low and gives 164; 401 gives 162.
int AboutBoxHeightDu(int screenHeight) {
    return screenHeight > kLowScreen ? kHeightDu : kTallHeightDu;
}

QPoint AboutBox::LogoPosition() const {
    // 86 is the logo's 80 pixels plus the gap of 6. At 245 pixels wide, x is 122 - 80 = 42.
    return {width() / 2 - kLogoWidth / 2, height() - 86};
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(LogoPosition(), CompanyLogo());
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        QRect area = s->geometry();
        // The frame includes the title bar, so the whole window is centred and not just its client
        // area. Adding the area's corner matters on a screen that does not start at 0, 0.
        QRect frame = frameGeometry();
        move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    }
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("okButton"))) ok->setFocus();
}

}  // namespace qv
