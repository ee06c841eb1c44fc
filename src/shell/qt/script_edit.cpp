// The script's edit control (see script_edit.h).
#include "shell/qt/script_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "platform/qt/qt_ansi.h"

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

// The strip left of the text that shows the line numbers; the edit control paints it.
class LineGutter final : public QWidget {
  public:
    explicit LineGutter(ScriptEdit* edit) : QWidget(edit), edit_(edit) {
        setObjectName(QStringLiteral("lineGutter"));
    }
    QSize sizeHint() const override { return {edit_->GutterWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent* event) override { edit_->PaintGutter(event); }

  private:
    ScriptEdit* edit_;
};

}  // namespace

ScriptEdit::ScriptEdit(QWidget* parent) : QPlainTextEdit(parent), gutter_(new LineGutter(this)) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setObjectName(QStringLiteral("scriptEdit"));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEdit::UpdateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEdit::UpdateGutter);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ScriptEdit::HighlightCurrentLine);
    UpdateGutterWidth();
    HighlightCurrentLine();
}

int ScriptEdit::GutterWidth() const {
    int digits = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void ScriptEdit::UpdateGutterWidth() {
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

void ScriptEdit::UpdateGutter(const QRect& rect, int dy) {
    if (dy)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void ScriptEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    gutter_->setGeometry(QRect(r.left(), r.top(), GutterWidth(), r.height()));
}

void ScriptEdit::PaintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, gutter_->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
    }
}

void ScriptEdit::HighlightCurrentLine() {
    QTextEdit::ExtraSelection line;
    line.format.setBackground(QColor(255, 255, 210));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    line.cursor.clearSelection();
    QList<QTextEdit::ExtraSelection> all{line};
    for (const ScriptFinding& f : findings_) {
        QTextEdit::ExtraSelection mark;
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(f.warning ? QColor(230, 140, 0) : QColor(Qt::red));
        mark.cursor = SpanOf(f);
        if (mark.cursor.hasSelection()) all << mark;
    }
    setExtraSelections(all);
}

QTextCursor ScriptEdit::SpanOf(const ScriptFinding& f) const {
    const QTextBlock block = document()->findBlockByNumber(f.line - 1);
    if (!block.isValid()) return {};
    const int lineLength = block.length() - 1;
    const int start = std::clamp(f.column - 1, 0, lineLength);
    const int end = f.length > 0 ? std::min(start + f.length, lineLength) : lineLength;
    QTextCursor c(block);
    c.setPosition(block.position() + start);
    c.setPosition(block.position() + std::max(end, start), QTextCursor::KeepAnchor);
    return c;
}

void ScriptEdit::SetFindings(std::vector<ScriptFinding> findings) {
    findings_ = std::move(findings);
    HighlightCurrentLine();
}

QString ScriptEdit::FindingAt(int position) const {
    QStringList messages;
    for (const ScriptFinding& f : findings_) {
        const QTextCursor c = SpanOf(f);
        if (c.hasSelection() && position >= c.selectionStart() && position < c.selectionEnd())
            messages << AnsiToQString(f.message);
    }
    return messages.join(QLatin1Char('\n'));
}

bool ScriptEdit::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString message = FindingAt(cursorForPosition(help->pos()).position());
        if (message.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), message, viewport());
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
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
