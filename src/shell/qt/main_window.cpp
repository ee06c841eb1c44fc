// The editor's main window (see main_window.h).
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <cstdio>

#include "core/command_table.h"
#include "platform/message_box.h"
#include "platform/qt/qt_ansi.h"
#include "shell/editor_messages.h"
#include "shell/insert_templates.h"
#include "shell/qt/about_box.h"
#include "shell/qt/artwork.h"
#include "shell/qt/column_menu.h"
#include "shell/qt/find_dialog.h"
#include "shell/qt/help_window.h"
#include "shell/qt/report_panel.h"
#include "shell/qt/script_edit.h"
#include "shell/qt/script_highlighter.h"
#include "shell/qt/session_end_request.h"

namespace qv {

namespace {

// How long typing must pause before the script is checked again.
constexpr int kFindingsDelayMs = 300;

// Byte offsets in the saved text (CR LF) and character positions in the control (one separator
// per line break) differ by one per line break before the position.
std::size_t ByteOffset(const QTextDocument* doc, int position) {
    // In "ab", line break, "cd", the letter c is at position 3 in block 1, and its byte offset is
    // 4. This counts one byte for each character, which fits the 8-bit text the control holds.
    QTextBlock block = doc->findBlock(position);
    return static_cast<std::size_t>(position + block.blockNumber());
}

// The way back from ByteOffset, walking the blocks until one ends at or after the offset.
int Position(const QTextDocument* doc, std::size_t offset) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        std::size_t start = static_cast<std::size_t>(b.position() + b.blockNumber());
        // A block's length counts its separator, hence the 1 taken off: the end is the offset just
        // before the CR.
        std::size_t end = start + static_cast<std::size_t>(b.length() - 1);
        // An offset between CR and LF belongs to no block and is raised to the start of the next
        // one. With "ab" and "cd", offset 3 is past block 0, which ends at 2, and below block 1,
        // which starts at 4, so the result is position 3.
        if (offset <= end) return b.position() + static_cast<int>(std::max(offset, start) - start);
    }
    // An offset past the end gives the last valid position; characterCount includes the final
    // separator.
    return doc->characterCount() - 1;
}

// The command word of the line at the caret: the word under the caret when it is a command, else
// the line's first word when that is one; empty for none.
QString CommandAtCaret(const QTextCursor& caret) {
    const QString line = caret.block().text();
    const auto isCommand = [](const QString& word) {
        const std::string latin = word.toStdString();
        int length = 0;
        // A match must cover the whole word, so a word that matches only in its first letters is
        // not taken for a command.
        return !word.isEmpty() && MatchCommandWord(latin.c_str(), &length) != 0 &&
               length == static_cast<int>(latin.size());
    };
    const auto wordAt = [&line](int at) {
        // The word grows both ways from the place, so a caret just behind the last letter still
        // finds its word. With no letter on either side the result is empty, and a place at the
        // end of the line is allowed.
        int start = at, end = at;
        while (start > 0 && line[start - 1].isLetter()) --start;
        while (end < line.size() && line[end].isLetter()) ++end;
        return line.mid(start, end - start);
    };
    const QString under = wordAt(caret.positionInBlock());
    if (isCommand(under)) return under;
    int first = 0;
    while (first < line.size() && line[first].isSpace()) ++first;
    // On a blank line first equals the line's size; wordAt then returns an empty word, which
    // isCommand refuses.
    const QString lead = wordAt(first);
    return isCommand(lead) ? lead : QString();
}

}  // namespace

// The window and commands_ work on each other: commands_ gets this window as its editor, while the
// menus, the guard and the signals call commands_. The callbacks given to other members in the
// initializer list only capture this; the signals are connected in the body, once the members
// exist.
MainWindow::MainWindow(MainWindowServices s, QWidget* parent)
    : QMainWindow(parent),
      edit_(new ScriptEdit(this)),
      boxes_(s.boxes),
      commands_(EditorServices{*this, s.boxes, s.dialogs, s.store, s.runner, s.ctx, s.recent}),
      find_(new FindDialog(
          edit_, [this](const QString& text, int replaced) { return AllowReplacement(text, replaced); },
          [this](const QString& what) {
              std::string ansi;
              QStringToAnsi(what, ansi);
              boxes_.Show(0, WithName(kCannotFind, ansi), kEditorCaption, MB_OK | MB_ICONINFORMATION);
          },
          this)),
      reports_(new ReportPanel([this](int line) { commands_.GoToLine(line); }, this)),
      highlighter_(new ScriptHighlighter(edit_->document())),
      desktopName_(std::move(s.desktopName)),
      findings_(std::move(s.findings)),
      pickWindowTitle_(std::move(s.pickWindowTitle)),
      check_(new QTimer(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(QIcon(ProgramIcon()));
    setCentralWidget(edit_);
    addDockWidget(Qt::BottomDockWidgetArea, reports_);
    setWindowTitle(AnsiToQString(commands_.Title()));
    edit_->SetGuard([this](const QString& text) { return AllowInsertion(text); });
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
        // While SetText loads a text the change is not the user's, so commands_ is not told of it.
        // The status and the check follow in either case.
        if (!settingText_) commands_.TextChanged();
        UpdateStatus();
        // Starting a running timer starts it afresh, so steady typing keeps putting the check off.
        // Keys at 0, 200 and 400 ms lead to one check, at 700 ms. Without a findings function the
        // timer never starts.
        if (findings_) check_->start();
    });
    check_->setSingleShot(true);
    check_->setInterval(kFindingsDelayMs);
    connect(check_, &QTimer::timeout, this, &MainWindow::UpdateFindings);
    connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::UpdateStatus);
    BuildFileMenu();
    BuildEditMenu();
    BuildInsertMenu();
    BuildHelpMenu();
    BuildStatusBar();
    WatchSessionEnd();
    resize(640, 440);
}

void MainWindow::WatchSessionEnd() {
    // The request wraps the session manager just for this call; the answer has to be given before
    // the handler returns.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        QtSessionEndRequest request(manager);
        AnswerSessionEnd(request);
    });
}

void MainWindow::AnswerSessionEnd(SessionEndRequest& request) {
    // Leave to interact is asked for only when there is something to ask about.
    const bool mayAsk = commands_.Modified() && request.AllowsInteraction();
    // Any question to the user is asked in here, so the leave to interact must be held before this
    // call and given back after it.
    const bool mayEnd = commands_.MayEndSession(mayAsk);
    // Only a leave that was granted is released; without mayAsk there is none to give back.
    if (mayAsk) request.Release();
    if (mayEnd) return;
    request.Cancel();
    // When the user could be asked, the refusal is their own answer. Otherwise nothing appeared on
    // the screen, so the reason goes to stderr.
    if (!mayAsk)
        std::fputs(
            "quorvale: the desktop session may not end: the script has unsaved changes, and the "
            "session manager lets no one be asked about them\n",
            stderr);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddCommand(QMenu* menu, const QString& text, std::function<void()> command,
                                const QKeySequence& shortcut) {
    QAction* action = OnTriggered(menu->addAction(text), std::move(command));
    action->setShortcut(shortcut);
    return action;
}

// The one way commands are tied to menu items, used for plain items, recent scripts and the Insert
// columns alike. The connection holds its own copy of the command, so the caller need not keep it.
QAction* MainWindow::OnTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command] {
        command();
        // Once a menu command is done, typing goes on in the script.
        edit_->setFocus();
        // A command may change what the status bar shows without changing the text or moving the
        // caret, so no signal can be relied on here.
        UpdateStatus();
    });
    return action;
}

void MainWindow::BuildFileMenu() {
    QMenu* file = fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    AddCommand(
        file, QStringLiteral("&New..."), [this] { commands_.New(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddCommand(
        file, QStringLiteral("&Open..."), [this] { commands_.Open(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    // Kept so that SetRunning can switch it off during a run, its F5 shortcut included.
    run_ = AddCommand(
        file, QStringLiteral("&Run..."), [this] { commands_.Run(); }, QKeySequence(Qt::Key_F5));
    file->addSeparator();
    AddCommand(
        file, QStringLiteral("&Save"), [this] { commands_.Save(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(file, QStringLiteral("Save &As..."), [this] { commands_.SaveAs(); });
    file->addSeparator();
    // Exit goes through close() and so through closeEvent, where commands_ may still refuse. The
    // action is kept as the mark before which the recent scripts are inserted.
    exit_ = AddCommand(file, QStringLiteral("E&xit"), [this] { close(); });
    // The recent scripts are put in anew at every opening of the menu, so nothing has to announce
    // a change of the list.
    connect(file, &QMenu::aboutToShow, this, &MainWindow::UpdateRecentFiles);
}

// The recent scripts stand numbered above Exit, with a separator of their own, when there are any.
void MainWindow::UpdateRecentFiles() {
    QMenu* file = fileMenu_;
    for (QAction* a : recentItems_) {
        // Taking an action out of the menu does not delete it, and the menu is its parent, so
        // without deleteLater old items would pile up until the window closes. The separator is in
        // the list as well and goes with them.
        file->removeAction(a);
        a->deleteLater();
    }
    recentItems_.clear();
    const std::vector<std::string> paths = commands_.RecentScripts();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        QString label = AnsiToQString(paths[i]);
        // A single ampersand would be taken as the mark of a mnemonic and vanish: "a&b.txt" has to
        // be given as "a&&b.txt".
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The ampersand makes the number the item's mnemonic. The path is filled in last, so a
        // percent sign and digit inside it are not taken for a placeholder.
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label), file);
        // The path is captured by value, since the vector is gone when the item is chosen.
        OnTriggered(item, [this, path = paths[i]] { commands_.OpenPath(path); });
        file->insertAction(exit_, item);
        recentItems_ << item;
    }
    // Inserting before Exit puts the separator after the last script. It joins the list so that
    // the next update removes it too.
    if (!recentItems_.isEmpty()) recentItems_ << file->insertSeparator(exit_);
}

void MainWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = edit->addAction(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), edit_,
                                    &QPlainTextEdit::undo);
    QAction* redo = edit->addAction(QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), edit_,
                                    &QPlainTextEdit::redo);
    // Qt signals undoAvailable and redoAvailable only on a change, so the state of a fresh
    // document, with nothing to undo or redo, is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(edit_, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(edit_, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    // Cut, Copy and Paste are kept as members because UpdateEditMenu sets their state from
    // commands_ each time the menu opens.
    cut_ = edit->addAction(QStringLiteral("Cu&t"), QKeySequence::Cut, edit_, &QPlainTextEdit::cut);
    copy_ = edit->addAction(QStringLiteral("&Copy"), QKeySequence::Copy, edit_, &QPlainTextEdit::copy);
    paste_ = edit->addAction(QStringLiteral("&Paste"), QKeySequence::Paste, edit_, &QPlainTextEdit::paste);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), edit_,
                    &QPlainTextEdit::selectAll);
    edit->addSeparator();
    // Find and Replace keep the focus in their box, so they are no commands that hand it back.
    edit->addAction(QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), find_,
                    &FindDialog::ShowFind);
    AddCommand(
        edit, QStringLiteral("Find &Next"), [this] { find_->FindNext(); }, QKeySequence(Qt::Key_F3));
    edit->addAction(QStringLiteral("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_H), find_,
                    &FindDialog::ShowReplace);
    edit->addSeparator();
    AddCommand(
        edit, QStringLiteral("&Goto..."), [this] { commands_.Goto(); }, QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::UpdateEditMenu);
}

void MainWindow::UpdateEditMenu() {
    MenuState m = commands_.Menu();
    cut_->setEnabled(m.cut);
    copy_->setEnabled(m.copy);
    paste_->setEnabled(m.paste);
}

void MainWindow::BuildInsertMenu() {
    QMenu* insert = menuBar()->addMenu(QStringLiteral("&Insert"));
    for (InsertMenu which : {InsertMenu::CommandsAToM, InsertMenu::CommandsNToZ, InsertMenu::Keywords}) {
        // The parent is given here because addMenu does not take ownership of a menu passed to it.
        auto* sub = new ColumnMenu(QString::fromLatin1(InsertMenuCaption(which)), insert);
        insert->addMenu(sub);
        // The item table is read once for each submenu, and the items keep the table's order. An
        // item marked newColumn starts the next column, so moving entries in the table also
        // changes the layout.
        for (const InsertItem& item : InsertItems()) {
            if (item.menu != which) continue;
            // An item inserts what its id maps to: the one lookup for every template id.
            OnTriggered(sub->AddItem(QString::fromLatin1(item.label), item.newColumn),
                        [this, id = item.id] { commands_.Insert(InsertTemplateText(id)); });
        }
    }
    insert->addSeparator();
    AddCommand(insert, QStringLiteral("Window &Title..."), [this] { InsertWindowTitle(); });
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddCommand(help, QStringLiteral("&Index..."), [this] { Help()->ShowIndex(); });
    AddCommand(help, QStringLiteral("&How to use Help..."), [this] { Help()->ShowHowToUse(); });
    help->addSeparator();
    AddCommand(help, QStringLiteral("&About Quorvale..."), [this] { ShowAbout(); });
    // F1: the reference at the command of the caret's line.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { Help()->ShowCommand(CommandAtCaret(edit_->textCursor())); });
}

HelpWindow* MainWindow::Help() {
    // Made at first use and then kept, so a later call finds the same window with its find text.
    // The main window is its parent and deletes it.
    if (!help_) help_ = new HelpWindow(this);
    return help_;
}

void MainWindow::ShowAbout() {
    AboutBox box(this);
    box.exec();
}

// What is typed or pasted takes the place of the selection, so the selection's size is what goes
// away. It is measured in bytes: selecting from b to c over a line break in "ab", "cd" counts 4,
// as the break is CR LF.
bool MainWindow::AllowInsertion(const QString& text) {
    Selection sel = GetSelection();
    return AllowReplacement(text, static_cast<int>(sel.end - sel.start));
}

bool MainWindow::AllowReplacement(const QString& text, int replaced) {
    std::string ansi;
    // The conversion comes first because the size check needs the length in bytes. The two
    // refusals differ for the user: a character with no 8-bit form brings a message, a text that
    // is too large only a beep.
    if (!QStringToAnsi(text, ansi)) {
        boxes_.Show(0, kNotAnsi, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (commands_.MayGrow(static_cast<std::size_t>(replaced), ansi.size())) return true;
    boxes_.Beep(0);
    return false;
}

void MainWindow::UpdateFindings() {
    if (findings_) edit_->SetFindings(findings_(Text()));
}

void MainWindow::BuildStatusBar() {
    // UpdateStatus takes a set position_ as the sign that the labels exist, so no event may be
    // handled between this line and the making of the others.
    position_ = new QLabel(this);
    unsaved_ = new QLabel(this);
    running_ = new QLabel(this);
    desktop_ = new QLabel(this);
    position_->setObjectName(QStringLiteral("statusPosition"));
    unsaved_->setObjectName(QStringLiteral("statusUnsaved"));
    running_->setObjectName(QStringLiteral("statusRunning"));
    desktop_->setObjectName(QStringLiteral("statusDesktop"));
    // Permanent widgets are not covered by temporary messages, so the fields stay readable beside
    // the one ShowReports puts up.
    statusBar()->addPermanentWidget(running_);
    statusBar()->addPermanentWidget(position_);
    statusBar()->addPermanentWidget(unsaved_);
    statusBar()->addPermanentWidget(desktop_);
    desktop_->setText(desktopName_.empty()
                          ? QString()
                          : QStringLiteral("Runs on %1").arg(QString::fromStdString(desktopName_)));
    UpdateStatus();
}

void MainWindow::UpdateStatus() {
    // The signals are connected before BuildStatusBar runs, so a call may come while there are no
    // labels yet.
    if (!position_) return;
    const QTextCursor c = edit_->textCursor();
    // Qt counts blocks and positions from 0, the user from 1: the start of the script reads "Ln 1,
    // Col 1".
    position_->setText(QStringLiteral("Ln %1, Col %2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
    unsaved_->setText(commands_.Modified() ? QStringLiteral("Modified") : QString());
}

QString MainWindow::StatusText() const {
    QStringList fields;
    // Same order as in the status bar, with empty fields left out: an unsaved script with no
    // desktop name gives "Ln 1, Col 1 | Modified".
    for (QLabel* l : {running_, position_, unsaved_, desktop_})
        if (!l->text().isEmpty()) fields << l->text();
    return fields.join(QStringLiteral(" | "));
}

void MainWindow::SetRunning(bool running) {
    // The text cannot be edited by hand while the script runs; the call with false gives it back.
    edit_->setReadOnly(running);
    run_->setEnabled(!running);
    running_->setText(running ? QStringLiteral("Running (Ctrl+Break stops it)") : QString());
    if (!running) return;
    // Removes the message left by the run before, which would otherwise stand beside the running
    // notice.
    statusBar()->clearMessage();
    // A window of the editor's left on the screen would meet the script's window commands.
    find_->hide();
}

void MainWindow::ShowReports(const std::vector<RunReport>& reports) {
    reports_->Show(reports);
    // Without reports the dock's size is left alone. With them it asks for a quarter of the
    // height, so 110 of the first 440.
    if (!reports.empty())
        resizeDocks({reports_}, {height() / 4}, Qt::Vertical);  // the script keeps most of the room
    statusBar()->showMessage(
        reports.empty() ? QStringLiteral("The run ended with no failure reports")
                        : QStringLiteral("The run ended with %1 failure report(s)").arg(reports.size()));
}

std::string MainWindow::Text() const {
    // toRawText keeps a no-break space as it is, where toPlainText would turn it into an ordinary
    // space and the script would change on saving. It also hands over line breaks as U+2029 and
    // not as line feeds, so the conversion has to cope with that character.
    std::string ansi;
    // The control only ever takes characters with an 8-bit form (the guard, SetText).
    QStringToAnsi(edit_->document()->toRawText(), ansi);
    return ansi;
}

void MainWindow::SetText(std::string_view ansi) {
    // setPlainText emits textChanged before it returns, so the flag needs to be up just for this
    // call. Loading also clears the undo history.
    settingText_ = true;
    edit_->setPlainText(AnsiToQString(ansi));
    settingText_ = false;
}

Selection MainWindow::GetSelection() const {
    QTextCursor c = edit_->textCursor();
    const QTextDocument* doc = edit_->document();
    // Qt gives the smaller position as the start whichever way the selection was made, so start is
    // never above end.
    return {ByteOffset(doc, c.selectionStart()), ByteOffset(doc, c.selectionEnd())};
}

void MainWindow::ReplaceSelection(std::string_view ansi) {
    // Unlike SetText this is an ordinary edit: it can be undone, and textChanged reports it to
    // commands_. With no selection the text goes in at the caret, which ends up behind it.
    QTextCursor c = edit_->textCursor();
    c.insertText(AnsiToQString(ansi));
    edit_->setTextCursor(c);
}

void MainWindow::SetCaret(std::size_t offset) {
    QTextCursor c = edit_->textCursor();
    // Setting the position without keeping the anchor drops any selection.
    c.setPosition(Position(edit_->document(), offset));
    edit_->setTextCursor(c);
    edit_->ensureCursorVisible();
    edit_->setFocus();
}

void MainWindow::SetTitle(std::string_view title) {
    setWindowTitle(AnsiToQString(title));
    UpdateStatus();  // a title is set as the text is loaded or saved
}

bool MainWindow::ClipboardHasText() const {
    // Qt may return null here when the clipboard cannot be read, which counts as no text.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime && mime->hasText();
}

void MainWindow::SetShown(bool shown) {
    setVisible(shown);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, for instance when the user decides against closing
    // an unsaved script.
    if (commands_.MayClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace qv
