// The dialog frame of the program's boxes (see qt_dialog_frame.h).
#include "platform/qt/qt_dialog_frame.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>

namespace qv {

QWidget* PlacingOwner(QWidget* owner) {
    if (owner == nullptr) return nullptr;
    QWidget* window = owner->window();
    if (!window->isVisible() || window->isMinimized()) return nullptr;
    return window;
}

int CaptionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A title bar is a line of its font and a margin high; its icon and each button take a
    // square of that size: the icon, close, and one more the window manager may keep (iconify).
    const int slot = metrics.height() + 6;
    return metrics.horizontalAdvance(caption) + 3 * slot + 2 * metrics.height();
}

void FrameAsDialog(QDialog& box) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    QLayout* layout = box.layout();
    if (layout == nullptr) {
        box.setMinimumWidth(CaptionWidth(box.windowTitle()));
        return;
    }
    // A spacer across the whole layout: boxes that fix their own size from their layout's
    // minimum (QMessageBox does) then hold the caption too.
    auto* spacer =
        new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

void CentreOver(QDialog& box, const QRect& frame) {
    box.ensurePolished();
    const QSize size = box.sizeHint().expandedTo(box.minimumSize());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(frame.center());
    if (QScreen* screen = box.screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - size.width())));
        placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - size.height())));
    }
    box.move(placed.topLeft());
}

}  // namespace qv
