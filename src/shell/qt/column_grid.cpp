// The column grid's layout, painting and highlight. Every item is drawn and measured as the style
// draws a menu's item, so the grid looks like the menu around it.
#include "shell/qt/column_grid.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace qv {

namespace {

// The room between two columns; the bar is drawn in its middle.
constexpr int kBarSpace = 7;

}  // namespace

ColumnGrid::ColumnGrid(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive only while a button is down, and hovering would not highlight
    // anything.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);  // the menu takes the keys and hands them on
}

void ColumnGrid::AddItem(QAction* action, bool newColumn) {
    // Count() is read before the cell is added, so it is the new item's index. If a fourth item
    // starts a column, the starts become 0 and 3, and the item gets column 1, row 0.
    if (cells_.empty() || newColumn) columnStarts_.push_back(Count());
    const int column = static_cast<int>(columnStarts_.size()) - 1;
    cells_.push_back(Cell{action, column, Count() - columnStarts_.back(), QRect()});
    // A changed text can change the item's size and a changed enabled state its look, so either
    // lays out and repaints the grid. The grid does not own the action.
    connect(action, &QAction::changed, this, [this] { Relayout(); });
    Relayout();
}

QAction* ColumnGrid::ItemAt(int index) const {
    return index >= 0 && index < Count() ? cells_[static_cast<std::size_t>(index)].action : nullptr;
}

int ColumnGrid::ColumnOf(int index) const {
    return index >= 0 && index < Count() ? cells_[static_cast<std::size_t>(index)].column : -1;
}

QRect ColumnGrid::ItemRect(int index) const {
    return index >= 0 && index < Count() ? cells_[static_cast<std::size_t>(index)].rect : QRect();
}

void ColumnGrid::SetCurrent(int index) {
    // Any index out of range becomes -1 first, so clearing the highlight twice repaints nothing.
    if (index < 0 || index >= Count()) index = -1;
    if (index == current_) return;
    // Just the old and the new item are repainted; for -1 the rectangle is empty and the update
    // does nothing.
    update(ItemRect(current_));
    current_ = index;
    update(ItemRect(current_));
}

int ColumnGrid::ColumnLength(int column) const {
    // A column ends where the next one starts, the last at Count(). Starts 0 and 3 with five items
    // give lengths 3 and 2. The column must exist.
    const auto next = static_cast<std::size_t>(column) + 1;
    const int end = next < columnStarts_.size() ? columnStarts_[next] : Count();
    return end - columnStarts_[static_cast<std::size_t>(column)];
}

int ColumnGrid::IndexIn(int column, int row) const {
    return columnStarts_[static_cast<std::size_t>(column)] + row;
}

void ColumnGrid::MoveInColumn(int step) {
    if (cells_.empty()) return;
    if (current_ < 0) {
        SetCurrent(step > 0 ? 0 : ColumnLength(0) - 1);
        return;
    }
    const Cell& cell = cells_[static_cast<std::size_t>(current_)];
    const int length = ColumnLength(cell.column);
    // The remainder of a negative number is negative in C++, hence the added length: row 0 of 3
    // with step -1 gives -1 + 3 = 2.
    SetCurrent(IndexIn(cell.column, ((cell.row + step) % length + length) % length));
}

bool ColumnGrid::MoveAcross(int step) {
    if (current_ < 0) return false;
    const Cell& cell = cells_[static_cast<std::size_t>(current_)];
    const int column = cell.column + step;
    if (column < 0 || column >= static_cast<int>(columnStarts_.size())) return false;
    // From row 4 into a column of three items the highlight lands on row 2. A column is created
    // along with its first item, so it is not empty.
    SetCurrent(IndexIn(column, std::min(cell.row, ColumnLength(column) - 1)));
    return true;
}

void ColumnGrid::InitOption(QStyleOptionMenuItem& option, int index) const {
    const Cell& cell = cells_[static_cast<std::size_t>(index)];
    option.initFrom(this);
    // Replaces the state that initFrom took from the widget, so that flags of the grid as a whole
    // do not show on every item.
    option.state = window()->isActiveWindow() ? QStyle::State_Active : QStyle::State_None;
    if (isEnabled() && cell.action->isEnabled())
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (index == current_) option.state |= QStyle::State_Selected;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = cell.action->text();
    option.font = font();
    option.fontMetrics = fontMetrics();
    option.maxIconWidth = 0;
    option.reservedShortcutWidth = 0;
    option.menuRect = rect();
    // During Relayout this is still the old rectangle, because measuring comes before placing.
    option.rect = cell.rect;
}

// Each column is as wide as its widest item; the grid as high as its highest column.
void ColumnGrid::Relayout() {
    // All items are measured before any is placed, since a column's width is known only after its
    // widest item.
    std::vector<QSize> sizes;
    for (int i = 0; i < Count(); ++i) {
        QStyleOptionMenuItem option;
        InitOption(option, i);
        const QSize text = fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, option.text);
        sizes.push_back(style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this));
    }
    barXs_.clear();
    int x = 0;
    int height = 0;
    for (std::size_t c = 0; c < columnStarts_.size(); ++c) {
        const int first = columnStarts_[c];
        const int end = first + ColumnLength(static_cast<int>(c));
        int width = 0;
        for (int i = first; i < end; ++i) width = std::max(width, sizes[static_cast<std::size_t>(i)].width());
        int y = 0;
        for (int i = first; i < end; ++i) {
            const int h = sizes[static_cast<std::size_t>(i)].height();
            // Each cell gets the full column width, so the highlight and the mouse cover the whole
            // row and not just the text.
            cells_[static_cast<std::size_t>(i)].rect = QRect(x, y, width, h);
            y += h;
        }
        height = std::max(height, y);
        x += width;
        if (c + 1 < columnStarts_.size()) {
            // With a column ending at x = 100 the bar is at 103 and the next column starts at 107.
            // The last column gets neither bar nor space.
            barXs_.push_back(x + kBarSpace / 2);
            x += kBarSpace;
        }
    }
    size_ = QSize(x, height);
    // Tells the surrounding layout that sizeHint has a new value.
    updateGeometry();
    update();
}

QSize ColumnGrid::sizeHint() const {
    return size_;
}

void ColumnGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
    QWidget::changeEvent(event);
}

void ColumnGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        QStyleOptionMenuItem option;
        InitOption(option, i);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
    painter.setPen(palette().color(QPalette::Mid));
    for (int x : barXs_) painter.drawLine(x, 0, x, height() - 1);
}

// Gives -1 over the space between columns and below a short column, which clears the highlight on
// a mouse move.
int ColumnGrid::IndexAt(QPoint point) const {
    for (int i = 0; i < Count(); ++i)
        if (cells_[static_cast<std::size_t>(i)].rect.contains(point)) return i;
    return -1;
}

void ColumnGrid::mouseMoveEvent(QMouseEvent* event) {
    SetCurrent(IndexAt(event->position().toPoint()));
    event->accept();
}

// The press is the grid's, so the menu around it does not act on it; the release chooses.
void ColumnGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ColumnGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const int index = IndexAt(event->position().toPoint());
    // The item under the release counts, wherever the button was pressed. A disabled item can be
    // highlighted but not chosen.
    if (index >= 0 && ItemAt(index)->isEnabled()) emit chosen(index);
}

void ColumnGrid::leaveEvent(QEvent* event) {
    SetCurrent(-1);
    QWidget::leaveEvent(event);
}

}  // namespace qv
