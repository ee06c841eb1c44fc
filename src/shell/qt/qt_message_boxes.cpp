// Message boxes through QMessageBox (see qt_message_boxes.h).
#include "shell/qt/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "shell/qt/ansi_qt.h"

namespace qv {

namespace {

// Turns a message box style into a modal QMessageBox and the click into a button number. Show
// takes the buttons from BoxButtons and the icon from IconOf, pairs each push button with its
// number as it is added, and looks up the clicked one after exec.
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

}  // namespace

std::uint16_t EditorMessageBoxes::Show(Hwnd, std::string_view text, std::string_view caption,
                                   std::uint16_t style) {
    std::vector<std::uint16_t> buttons = BoxButtons(style);
    // A style that yields no buttons shows nothing and returns 0.
    if (buttons.empty()) return 0;
    QMessageBox box(IconOf(style), AnsiToQString(caption), AnsiToQString(text), QMessageBox::NoButton,
                    parent_.data());
    std::uint16_t defaultButton = DefaultBoxButton(style);
    std::vector<std::pair<QAbstractButton*, std::uint16_t>> made;
    for (std::uint16_t b : buttons) {
        QPushButton* button = box.addButton(
            QString::fromLatin1(BoxButtonName(b).data(), static_cast<qsizetype>(BoxButtonName(b).size())),
            QMessageBox::ActionRole);
        button->setObjectName(QStringLiteral("box-button-%1").arg(b));
        if (b == defaultButton) box.setDefaultButton(button);
        // Escape stands for Cancel where there is one, for No in a box of two, or for the only
        // button. With Yes, No and Cancel, the count of 3 keeps No from taking it.
        if (b == IDCANCEL || (b == IDNO && buttons.size() == 2) || buttons.size() == 1)
            box.setEscapeButton(button);
        made.emplace_back(button, b);
    }
    box.exec();
    // Buttons added by text have no standard code for exec to return, so the click is matched by
    // pointer.
    for (auto& [button, number] : made)
        if (box.clickedButton() == button) return number;
    return 0;
}

void EditorMessageBoxes::Beep(std::uint16_t) {
    QApplication::beep();
}

}  // namespace qv
