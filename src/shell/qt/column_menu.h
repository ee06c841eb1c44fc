// ColumnMenu: a pop-up menu whose items stand in columns, for menus too long for one (Qt's menus
// have no column break). The items live in a ColumnGrid held by the menu's one widget action; the
// menu keeps what a menu does: the mouse highlights and chooses, the arrow keys move within and
// between columns, Enter chooses, an item's mnemonic chooses it, Escape and Left in the first
// column close it, and choosing closes every menu up to the menu bar before the item's action is
// triggered.
#pragma once

#include <QMenu>

namespace qv {

class ColumnGrid;

class ColumnMenu : public QMenu {
    Q_OBJECT
  public:
    explicit ColumnMenu(const QString& title, QWidget* parent = nullptr);

    // Adds an item at the end, at the top of a new column when newColumn. Its triggered() signal
    // is the user choosing it.
    QAction* AddItem(const QString& text, bool newColumn);
    ColumnGrid* Grid() const { return grid_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool HandledKey(const QKeyEvent& event);  // false: the key is left to QMenu
    void Choose(int index);
    bool ChooseByMnemonic(const QString& typed);
    void CloseUpToMenuBar();

    ColumnGrid* grid_;
};

}  // namespace qv
