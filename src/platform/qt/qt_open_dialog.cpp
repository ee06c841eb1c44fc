// Closing the run's open Qt box or dialog on a break (see qt_open_dialog.h).
#include "platform/qt/qt_open_dialog.h"

#include <QApplication>
#include <QDialog>

namespace qv {

void RejectOpenQtDialog() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
}

}  // namespace qv
