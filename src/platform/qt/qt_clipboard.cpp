// The X clipboard through Qt (see qt_clipboard.h).
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_on_demand.h"

namespace qv {

void QtClipboard::Publish(const std::string& utf8) {
    QtOnDemand::Start();
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8), QClipboard::Clipboard);
}

// Before Qt has started this program has published nothing, so there is nothing to withdraw.
void QtClipboard::Withdraw() {
    if (QtOnDemand::Started()) QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

bool QtClipboard::OwnsSystemClipboard() const {
    return QtOnDemand::Started() && QGuiApplication::clipboard()->ownsClipboard();
}

bool QtClipboard::SystemText(std::string& utf8) const {
    QtOnDemand::Start();
    utf8 = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
    return !utf8.empty();
}

}  // namespace qv
