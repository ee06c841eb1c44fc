// ScriptEdit: the plain-text control that holds the script. It refuses, before they happen, the
// typed or pasted characters that the script could not keep: text past the size limit (a beep)
// and characters with no 8-bit form (a message). Its owner decides through the guard. Keys,
// pasting, dropping and input methods are every way text enters, so the control only ever holds
// characters with an 8-bit form.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace qv {

class ScriptEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    // True when inserting text in place of the selection is allowed.
    using Guard = std::function<bool(const QString& text)>;
    explicit ScriptEdit(QWidget* parent = nullptr);
    void SetGuard(Guard guard) { guard_ = std::move(guard); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    Guard guard_;
};

}  // namespace qv
