// The help window: the bundled language guide, command reference and editor guide, and a page on
// using the help itself, in a text browser. It stands where a help engine would be.
#pragma once

#include <QWidget>

class QTextBrowser;
class QTabWidget;

namespace qv {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowIndex();
    void ShowHowToUse();
    // The page's text, for checking what a page shows.
    QString PageText(int page) const;

  private:
    QTabWidget* tabs_;
};

}  // namespace qv
