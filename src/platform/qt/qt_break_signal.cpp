// Ctrl+C as Ctrl+Break on Qt's event loop (see qt_break_signal.h).
#include "platform/qt/qt_break_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

namespace qv {

QtBreakSignal::QtBreakSignal(std::function<void()> onBreak) : signal_(std::move(onBreak)) {
    if (QCoreApplication::instance() != nullptr) StartQt();
}

void QtBreakSignal::StartQt() {
    if (!signal_.Installed() || notifier_) return;
    notifier_ = std::make_unique<QSocketNotifier>(signal_.ReadFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { signal_.TakePending(); });
}

QtBreakSignal::~QtBreakSignal() {
    notifier_.reset();  // before the pipe it watches closes
}

}  // namespace qv
