// ReportPanel: the failure reports of the last run from the editor, one row each (line and
// message), docked below the script. Choosing a row (a click, or Enter) asks for its line.
#pragma once

#include <QDockWidget>
#include <functional>
#include <vector>

#include "shell/script_runner.h"

class QTreeWidget;

namespace qv {

class ReportPanel : public QDockWidget {
    Q_OBJECT
  public:
    // goTo is called with the line (from 1) of the report chosen.
    ReportPanel(std::function<void(int line)> goTo, QWidget* parent = nullptr);
    // Lists the reports; shown when there are any, hidden when there are none.
    void Show(const std::vector<RunReport>& reports);
    QTreeWidget* List() const { return list_; }

  private:
    QTreeWidget* list_;
    std::function<void(int)> goTo_;
};

}  // namespace qv
