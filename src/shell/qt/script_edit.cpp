// The script's edit control (see script_edit.h).
#include "shell/qt/script_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace qv {

namespace {

// What a key press would insert: Enter a line break, a printable character itself; keys that
// insert nothing (Backspace, Delete, Escape, arrows) give an empty text.
QString InsertedByKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return QStringLiteral("\n");
    QString text = event->text();
    if (text.isEmpty() || (!text[0].isPrint() && text[0] != QChar('\t'))) return {};
    return text;
}

}  // namespace

ScriptEdit::ScriptEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setObjectName(QStringLiteral("scriptEdit"));
}

void ScriptEdit::keyPressEvent(QKeyEvent* event) {
    QString text = InsertedByKey(event);
    if (!text.isEmpty() && guard_ && !guard_(text)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (guard_ && !guard_(text)) return;
    insertPlainText(text);
}

void ScriptEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && guard_ && !guard_(event->commitString())) {
        // Keeps the composition out of the text; what was there stays.
        QInputMethodEvent dropped(QString(), {});
        QPlainTextEdit::inputMethodEvent(&dropped);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace qv
