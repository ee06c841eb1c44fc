// The Find and Replace box (see find_dialog.h).
#include "shell/qt/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace qv {

// The dialog keeps a plain pointer to the editor and does not own it, so the editor must stay
// alive while the dialog is used. An empty notFound is allowed, since it is tested before it is
// called; guard is called without such a test and must hold a function.
FindDialog::FindDialog(QPlainTextEdit* edit, Guard guard, std::function<void(const QString&)> notFound,
                       QWidget* parent)
    : QDialog(parent),
      edit_(edit),
      guard_(std::move(guard)),
      notFound_(std::move(notFound)),
      find_(new QLineEdit(this)),
      replace_(new QLineEdit(this)),
      matchCase_(new QCheckBox(QStringLiteral("Match &case"), this)) {
    setObjectName(QStringLiteral("findDialog"));
    find_->setObjectName(QStringLiteral("findText"));
    replace_->setObjectName(QStringLiteral("replaceText"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Fi&nd what:"), find_);
    form->addRow(QStringLiteral("Re&place with:"), replace_);
    // The form made this label itself, so it can be looked up only after addRow. ShowFace needs it
    // to hide the label along with its field.
    replaceLabel_ = form->labelForField(replace_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    next->setDefault(true);
    replaceButton_ = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
    replaceAllButton_ = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(next, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(replaceButton_, &QPushButton::clicked, this, &FindDialog::ReplaceOne);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindDialog::ReplaceAll);
    // Close hides the box and does not destroy it, so the search text and the case choice remain
    // for a later FindNext.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(matchCase_);
    layout->addWidget(buttons);
}

void FindDialog::ShowFace(bool replacing) {
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    for (QWidget* w : {static_cast<QWidget*>(replace_), replaceLabel_, static_cast<QWidget*>(replaceButton_),
                       static_cast<QWidget*>(replaceAllButton_)})
        w->setVisible(replacing);
    // A selection within one line is what the user most likely wants to look for.
    const QString selected = edit_->textCursor().selectedText();
    // Qt marks a line break inside selectedText with U+2029, not with a line feed, so that is the
    // character to test for. A selection over several lines leaves the earlier search text in
    // place.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) find_->setText(selected);
    show();
    raise();
    activateWindow();
    find_->setFocus();
    find_->selectAll();
}

void FindDialog::ShowFind() {
    ShowFace(false);
}
void FindDialog::ShowReplace() {
    ShowFace(true);
}

// Searches forward and selects the match in the editor, which is what SelectionMatches and
// ReplaceOne later look at. With the caret behind the last "ab" of "ab cd ab", the first find
// fails and the second, from position 0, selects the first "ab".
bool FindDialog::Search(bool reportMissing) {
    const QString what = find_->text();
    if (what.isEmpty()) return false;
    QTextDocument::FindFlags flags;
    if (matchCase_->isChecked()) flags |= QTextDocument::FindCaseSensitively;
    if (edit_->find(what, flags)) return true;
    // Round past the end: from the start, once.
    QTextCursor saved = edit_->textCursor();
    QTextCursor start = saved;
    start.movePosition(QTextCursor::Start);
    edit_->setTextCursor(start);
    if (edit_->find(what, flags)) return true;
    // The failed second try left the caret at the start, so the user's caret and selection are put
    // back.
    edit_->setTextCursor(saved);
    if (reportMissing && notFound_) notFound_(what);
    return false;
}

bool FindDialog::FindNext() {
    if (find_->text().isEmpty()) {
        ShowFind();
        return false;
    }
    return Search(true);
}

// The whole selection must equal the search text, under the same case rule Search uses: a selected
// "End" matches "end" only while Match case is off.
bool FindDialog::SelectionMatches() const {
    const Qt::CaseSensitivity cs = matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return edit_->textCursor().hasSelection() &&
           edit_->textCursor().selectedText().compare(find_->text(), cs) == 0;
}

bool FindDialog::ReplaceOne() {
    if (find_->text().isEmpty()) return false;
    // The first press finds; each press after replaces what was found and finds the next.
    if (!SelectionMatches()) return Search(true);
    QTextCursor c = edit_->textCursor();
    // When the guard refuses, the match stays selected and nothing has changed.
    if (!guard_(replace_->text(), static_cast<int>(c.selectedText().size()))) return false;
    c.insertText(replace_->text());
    // The caret now stands behind the new text, so the next search does not start inside it.
    // Replacing "a" with "aa" therefore moves on and does not find its own result.
    edit_->setTextCursor(c);
    // A replacement was made, so finding no further match is neither reported nor turned into a
    // false result.
    Search(false);
    return true;
}

int FindDialog::ReplaceAll() {
    const QString what = find_->text();
    if (what.isEmpty()) return 0;
    QTextDocument::FindFlags flags;
    if (matchCase_->isChecked()) flags |= QTextDocument::FindCaseSensitively;
    QTextDocument* doc = edit_->document();
    QList<QTextCursor> found;
    // All matches are gathered before the first edit, so replacement text is never searched. Each
    // search goes on from the end of the previous match, so matches do not overlap: "aa" is found
    // once in "aaa" and twice in "aaaa".
    for (QTextCursor c = doc->find(what, 0, flags); !c.isNull(); c = doc->find(what, c, flags)) found << c;
    if (found.isEmpty()) {
        if (notFound_) notFound_(what);
        return 0;
    }
    // The guard sees the whole change at once: every match replaced.
    QString all;
    // Three matches of "ab" replaced with "xyz" give the guard 9 characters of new text for 6
    // replaced ones.
    for (qsizetype i = 0; i < found.size(); ++i) all += replace_->text();
    if (!guard_(all, static_cast<int>(what.size() * found.size()))) return 0;
    QTextCursor edit(doc);
    edit.beginEditBlock();
    // Qt shifts the gathered cursors as the document changes, so the later ones still select their
    // matches when earlier replacements are longer or shorter. The edit block belongs to the
    // document and so covers edits made through these other cursors too.
    for (QTextCursor& c : found) c.insertText(replace_->text());
    edit.endEditBlock();
    return static_cast<int>(found.size());
}

}  // namespace qv
