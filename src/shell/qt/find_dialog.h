// FindDialog: the editor's Find and Replace box, one modeless dialog in two faces (Replace shows
// the replacement's field and buttons). The searching is Qt's own (QPlainTextEdit::find), from
// the caret on, round past the end to the start; Find Next (F3) repeats the last search without
// the dialog. A replacement goes through the owner's guard like typed text, so it can neither
// bring in characters the script cannot hold nor outgrow the size limit; Replace All is one step
// of Undo.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    // True when putting text in place of `replaced` characters is allowed (the owner says why not).
    using Guard = std::function<bool(const QString& text, int replaced)>;
    // notFound is called with the text searched for when it is nowhere in the script.
    FindDialog(QPlainTextEdit* edit, Guard guard, std::function<void(const QString&)> notFound,
               QWidget* parent = nullptr);

    void ShowFind();
    void ShowReplace();
    // The last search again; with none yet, the Find face. True when found.
    bool FindNext();
    bool ReplaceOne();
    // The number of replacements made.
    int ReplaceAll();

    QLineEdit* FindField() const { return find_; }
    QLineEdit* ReplaceField() const { return replace_; }
    QCheckBox* MatchCase() const { return matchCase_; }

  private:
    void ShowFace(bool replacing);
    bool Search(bool reportMissing);
    bool SelectionMatches() const;

    QPlainTextEdit* edit_;
    Guard guard_;
    std::function<void(const QString&)> notFound_;
    QLineEdit* find_;
    QLineEdit* replace_;
    QCheckBox* matchCase_;
    QPushButton* replaceButton_;
    QPushButton* replaceAllButton_;
    QWidget* replaceLabel_;
};

}  // namespace qv
