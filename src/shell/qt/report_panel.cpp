// The panel of a run's failure reports (see report_panel.h).
#include "shell/qt/report_panel.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/qt/qt_ansi.h"

namespace qv {

ReportPanel::ReportPanel(std::function<void(int line)> goTo, QWidget* parent)
    : QDockWidget(QStringLiteral("Run reports"), parent),
      list_(new QTreeWidget(this)),
      goTo_(std::move(goTo)) {
    setObjectName(QStringLiteral("reportPanel"));
    list_->setObjectName(QStringLiteral("reportList"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Message")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    const auto chosen = [this](QTreeWidgetItem* item) {
        if (item) goTo_(item->data(0, Qt::UserRole).toInt());
    };
    connect(list_, &QTreeWidget::itemClicked, this, chosen);
    connect(list_, &QTreeWidget::itemActivated, this, chosen);
    setWidget(list_);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    hide();
}

void ReportPanel::Show(const std::vector<RunReport>& reports) {
    list_->clear();
    for (const RunReport& r : reports) {
        auto* item = new QTreeWidgetItem(list_);
        // The tooltip names the script the line belongs to (CALL may have loaded another).
        item->setText(0, QString::number(r.line));
        item->setText(1, AnsiToQString(r.message));
        item->setToolTip(1, AnsiToQString(r.script + ":" + std::to_string(r.line) + ": " + r.message));
        item->setData(0, Qt::UserRole, r.line);
    }
    setVisible(!reports.empty());
}

}  // namespace qv
