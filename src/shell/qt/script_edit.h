// ScriptEdit: the plain-text control that holds the script. It refuses, before they happen, the
// typed or pasted characters that the script could not keep: text past the size limit (a beep)
// and characters with no 8-bit form (a message). Its owner decides through the guard. Keys,
// pasting, dropping and input methods are every way text enters, so the control only ever holds
// characters with an 8-bit form. Line numbers stand in a gutter at its left, and the line that
// holds the caret is highlighted. Findings (script_findings.h) are underlined, their message shown
// when the pointer rests on one.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <vector>

#include "shell/script_findings.h"

namespace qv {

class ScriptEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    // True when inserting text in place of the selection is allowed.
    using Guard = std::function<bool(const QString& text)>;
    explicit ScriptEdit(QWidget* parent = nullptr);
    void SetGuard(Guard guard) { guard_ = std::move(guard); }
    // The gutter's width in pixels, wide enough for the highest line number.
    int GutterWidth() const;
    QWidget* Gutter() const { return gutter_; }
    // Draws the visible lines' numbers into the gutter (its paint event).
    void PaintGutter(QPaintEvent* event);
    void SetFindings(std::vector<ScriptFinding> findings);
    // The message of the finding under the text position, or empty.
    QString FindingAt(int position) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void UpdateGutterWidth();
    void UpdateGutter(const QRect& rect, int dy);
    void HighlightCurrentLine();
    // The finding's span in the document: its cursor selects the underlined characters.
    QTextCursor SpanOf(const ScriptFinding& finding) const;

    Guard guard_;
    std::vector<ScriptFinding> findings_;
    QWidget* gutter_;
};

}  // namespace qv
