// Message boxes on Qt (see qt_message_boxes.h).
#include "platform/qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <map>

#include "dos/ansi_unicode.h"
#include "platform/qt/qt_ansi.h"
#include "platform/qt/qt_dialog_frame.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

namespace {

QMessageBox::Icon IconOf(std::uint16_t style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::ButtonRole RoleOf(std::uint16_t button) {
    switch (button) {
        case IDOK:
        case IDYES:
        case IDRETRY:
            return QMessageBox::AcceptRole;
        case IDNO:
            return QMessageBox::NoRole;
        case IDCANCEL:
            return QMessageBox::RejectRole;
        default:
            return QMessageBox::ActionRole;
    }
}

QString FromAnsi(std::string_view s) {
    return QStringOfAnsi(s);
}

// The button's label with its mnemonic, so its letter alone answers the box (Alt with it too).
// OK and Cancel have none: Enter and Escape answer them, and a letter of theirs could take the
// key of another button.
QString LabelOf(std::uint16_t button) {
    const QString name = FromAnsi(BoxButtonName(button));
    return button == IDOK || button == IDCANCEL ? name : QStringLiteral("&") + name;
}

}  // namespace

std::uint16_t QtMessageBoxes::Show(Hwnd owner, std::string_view text, std::string_view caption,
                                   std::uint16_t style) {
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    if (buttons.empty()) return 0;
    QtOnDemand::Start();
    QWidget* over = PlacingOwner(ownerWidget_ ? ownerWidget_(owner) : nullptr);
    QMessageBox box(over);
    box.setWindowTitle(FromAnsi(caption));
    box.setText(FromAnsi(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconOf(style));
    std::map<QAbstractButton*, std::uint16_t> ids;
    for (std::uint16_t b : buttons) {
        QPushButton* button = box.addButton(LabelOf(b), RoleOf(b));
        ids[button] = b;
        button->setObjectName(QStringLiteral("box-button-%1").arg(b));  // found by the tests
        if (b == DefaultBoxButton(style)) box.setDefaultButton(button);
        // Escape (and the title bar's close) answers Cancel where the box has it, else OK alone.
        if (b == IDCANCEL || (b == IDOK && buttons.size() == 1)) box.setEscapeButton(button);
    }
    FrameAsDialog(box);
    if (over == nullptr && foreignFrame_)
        if (const std::optional<QRect> frame = foreignFrame_(owner)) CentreOver(box, *frame);
    box.exec();
    auto it = ids.find(box.clickedButton());
    if (it != ids.end()) return it->second;
    // Closed another way (the window manager): as the escape button, else the default.
    const bool hasCancel = std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end();
    return hasCancel ? std::uint16_t{IDCANCEL} : DefaultBoxButton(style);
}

}  // namespace qv
