// The X clipboard through Qt (see qt_clipboard.h).
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qv {

void QtClipboard::Publish(const std::string& utf8) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8), QClipboard::Clipboard);
}

void QtClipboard::Withdraw() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

bool QtClipboard::OwnsSystemClipboard() const { return QGuiApplication::clipboard()->ownsClipboard(); }

bool QtClipboard::SystemText(std::string& utf8) const {
    utf8 = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
    return !utf8.empty();
}

}  // namespace qv
