// The column menu's keys and choosing; the grid does the layout and the highlight.
#include "shell/qt/column_menu.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QWidgetAction>

#include "shell/qt/column_grid.h"

namespace qv {

namespace {

// The letter after the single '&' of a menu text, or a null character.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toUpper();
        ++i;  // "&&" is a plain '&'
    }
    return QChar();
}

}  // namespace

ColumnMenu::ColumnMenu(const QString& title, QWidget* parent) : QMenu(title, parent), grid_(new ColumnGrid) {
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(grid_);
    addAction(holder);
    connect(this, &QMenu::aboutToShow, grid_, [this] { grid_->SetCurrent(-1); });
    // A menu opened from the keyboard gets its first item highlighted (QMenu makes the one holder
    // action current); one the mouse comes into is highlighted by the mouse instead.
    connect(this, &QMenu::hovered, grid_, [this, holder](QAction* action) {
        const bool mouseOver = grid_->rect().contains(grid_->mapFromGlobal(QCursor::pos()));
        if (action == holder && grid_->Current() < 0 && !mouseOver) grid_->MoveInColumn(1);
    });
    connect(grid_, &ColumnGrid::chosen, this, &ColumnMenu::Choose);
}

QAction* ColumnMenu::AddItem(const QString& text, bool newColumn) {
    auto* action = new QAction(text, this);
    grid_->AddItem(action, newColumn);
    return action;
}

void ColumnMenu::keyPressEvent(QKeyEvent* event) {
    if (HandledKey(*event))
        event->accept();
    else
        QMenu::keyPressEvent(event);
}

bool ColumnMenu::HandledKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            grid_->MoveInColumn(event.key() == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Past the outer columns the menu does as menus do: back to the parent menu, or on to
            // the menu bar's next menu.
            return grid_->MoveAcross(event.key() == Qt::Key_Right ? 1 : -1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (grid_->Current() >= 0) Choose(grid_->Current());
            return true;
        default:
            return ChooseByMnemonic(event.text());
    }
}

bool ColumnMenu::ChooseByMnemonic(const QString& typed) {
    if (typed.size() != 1 || !typed[0].isLetterOrNumber()) return false;
    for (int i = 0; i < grid_->Count(); ++i) {
        if (MnemonicOf(grid_->ItemAt(i)->text()) == typed[0].toUpper() && grid_->ItemAt(i)->isEnabled()) {
            Choose(i);
            return true;
        }
    }
    return false;
}

void ColumnMenu::Choose(int index) {
    QAction* action = grid_->ItemAt(index);
    if (!action || !action->isEnabled()) return;
    CloseUpToMenuBar();
    action->trigger();
}

// This menu and the menus it was opened from, innermost first; the menu bar then leaves its
// menu mode as it does after any chosen item.
void ColumnMenu::CloseUpToMenuBar() {
    QWidget* w = this;
    while (auto* menu = qobject_cast<QMenu*>(w)) {
        w = menu->parentWidget();
        menu->hide();
    }
}

}  // namespace qv
