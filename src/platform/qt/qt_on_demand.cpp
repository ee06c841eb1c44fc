// The Qt application made at its first use (see qt_on_demand.h).
#include "platform/qt/qt_on_demand.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {

QtOnDemand* current = nullptr;
// QApplication keeps references to both for its whole life.
int qtArgc = 1;
char qtName[] = "quorvale";
char* qtArgv[] = {qtName, nullptr};

}  // namespace

QtOnDemand::QtOnDemand() {
    current = this;
}

QtOnDemand::~QtOnDemand() {
    app_.reset();
    if (current == this) current = nullptr;
}

bool QtOnDemand::Started() {
    return QCoreApplication::instance() != nullptr;
}

void QtOnDemand::Start() {
    if (Started()) return;
    if (current == nullptr) {
        // Only a run that made a QtOnDemand can be without an application.
        std::fputs("quorvale: internal error: Qt is needed and no application can be made\n", stderr);
        std::abort();
    }
    if (current->prepare_) current->prepare_();
    // The program's own windows go to the same X server, whatever QT_QPA_PLATFORM says.
    qputenv("QT_QPA_PLATFORM", "xcb");
    current->app_ = std::make_unique<QApplication>(qtArgc, qtArgv);
    if (current->started_) current->started_();
}

}  // namespace qv
