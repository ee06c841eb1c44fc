// ColumnGrid: a menu's items laid out in columns, each drawn by the style as a menu item, with a
// vertical bar before every item that starts a new column. It keeps the highlighted item (the
// mouse's or the keys') and says which item the user chose; ColumnMenu hands it the keys and acts
// on the choice. Items are QActions: their text (mnemonic included) and enabled state are the
// item's.
#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QStyleOptionMenuItem;

namespace qv {

class ColumnGrid : public QWidget {
    Q_OBJECT
  public:
    explicit ColumnGrid(QWidget* parent = nullptr);

    // Adds an item at the end; newColumn puts it at the top of a new column (the first item always
    // starts the first one).
    void AddItem(QAction* action, bool newColumn);
    int Count() const { return static_cast<int>(cells_.size()); }
    QAction* ItemAt(int index) const;
    int ColumnOf(int index) const;
    QRect ItemRect(int index) const;  // in the grid's coordinates; empty for no item

    int Current() const { return current_; }  // the highlighted item, -1 for none
    void SetCurrent(int index);
    // Up and down within the highlighted item's column, wrapping round; with none highlighted, Down
    // takes the first item and Up the last of the first column.
    void MoveInColumn(int step);
    // To the next column left or right, on the same row or the column's last; false, and nothing
    // moved, when there is no column that way or nothing is highlighted.
    bool MoveAcross(int step);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void chosen(int index);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Cell {
        QAction* action;
        int column;
        int row;
        QRect rect;
    };
    void InitOption(QStyleOptionMenuItem& option, int index) const;
    void Relayout();
    int IndexAt(QPoint point) const;
    int IndexIn(int column, int row) const;
    int ColumnLength(int column) const;

    std::vector<Cell> cells_;
    std::vector<int> columnStarts_;  // the index of each column's first item
    std::vector<int> barXs_;         // where the bar before each column but the first is drawn
    QSize size_;
    int current_ = -1;
};

}  // namespace qv
