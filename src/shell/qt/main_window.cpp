// The editor's main window (see main_window.h).
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTextBlock>
#include <cstdio>

#include "core/command_table.h"
#include "platform/message_box.h"
#include "shell/editor_messages.h"
#include "shell/insert_templates.h"
#include "shell/qt/about_box.h"
#include "shell/qt/ansi_qt.h"
#include "shell/qt/artwork.h"
#include "shell/qt/column_menu.h"
#include "shell/qt/help_window.h"
#include "shell/qt/script_edit.h"
#include "shell/qt/session_end_request.h"

namespace qv {

namespace {

// Byte offsets in the saved text (CR LF) and character positions in the control (one separator
// per line break) differ by one per line break before the position.
std::size_t ByteOffset(const QTextDocument* doc, int position) {
    QTextBlock block = doc->findBlock(position);
    return static_cast<std::size_t>(position + block.blockNumber());
}

int Position(const QTextDocument* doc, std::size_t offset) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        std::size_t start = static_cast<std::size_t>(b.position() + b.blockNumber());
        std::size_t end = start + static_cast<std::size_t>(b.length() - 1);
        if (offset <= end) return b.position() + static_cast<int>(std::max(offset, start) - start);
    }
    return doc->characterCount() - 1;
}

// The command word of the line at the caret: the word under the caret when it is a command, else
// the line's first word when that is one; empty for none.
QString CommandAtCaret(const QTextCursor& caret) {
    const QString line = caret.block().text();
    const auto isCommand = [](const QString& word) {
        const std::string latin = word.toStdString();
        int length = 0;
        return !word.isEmpty() && MatchCommandWord(latin.c_str(), &length) != 0 &&
               length == static_cast<int>(latin.size());
    };
    const auto wordAt = [&line](int at) {
        int start = at, end = at;
        while (start > 0 && line[start - 1].isLetter()) --start;
        while (end < line.size() && line[end].isLetter()) ++end;
        return line.mid(start, end - start);
    };
    const QString under = wordAt(caret.positionInBlock());
    if (isCommand(under)) return under;
    int first = 0;
    while (first < line.size() && line[first].isSpace()) ++first;
    const QString lead = wordAt(first);
    return isCommand(lead) ? lead : QString();
}

}  // namespace

MainWindow::MainWindow(MainWindowServices s, QWidget* parent)
    : QMainWindow(parent),
      edit_(new ScriptEdit(this)),
      boxes_(s.boxes),
      commands_(EditorServices{*this, s.boxes, s.dialogs, s.store, s.runner, s.ctx}) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(QIcon(ProgramIcon()));
    setCentralWidget(edit_);
    setWindowTitle(AnsiToQString(commands_.Title()));
    edit_->SetGuard([this](const QString& text) { return AllowInsertion(text); });
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_) commands_.TextChanged();
    });
    BuildFileMenu();
    BuildEditMenu();
    BuildInsertMenu();
    BuildHelpMenu();
    WatchSessionEnd();
    resize(640, 440);
}

void MainWindow::WatchSessionEnd() {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        QtSessionEndRequest request(manager);
        AnswerSessionEnd(request);
    });
}

void MainWindow::AnswerSessionEnd(SessionEndRequest& request) {
    // Leave to interact is asked for only when there is something to ask about.
    const bool mayAsk = commands_.Modified() && request.AllowsInteraction();
    const bool mayEnd = commands_.MayEndSession(mayAsk);
    if (mayAsk) request.Release();
    if (mayEnd) return;
    request.Cancel();
    if (!mayAsk)
        std::fputs("quorvale: the desktop session may not end: the script has unsaved changes, and the "
                   "session manager lets no one be asked about them\n",
                   stderr);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddCommand(QMenu* menu, const QString& text, std::function<void()> command) {
    return OnTriggered(menu->addAction(text), std::move(command));
}

QAction* MainWindow::OnTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command] {
        command();
        // Once a menu command is done, typing goes on in the script.
        edit_->setFocus();
    });
    return action;
}

void MainWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    AddCommand(file, QStringLiteral("&New..."), [this] { commands_.New(); });
    AddCommand(file, QStringLiteral("&Open..."), [this] { commands_.Open(); });
    AddCommand(file, QStringLiteral("&Run..."), [this] { commands_.Run(); });
    file->addSeparator();
    AddCommand(file, QStringLiteral("&Save"), [this] { commands_.Save(); });
    AddCommand(file, QStringLiteral("Save &As..."), [this] { commands_.SaveAs(); });
    file->addSeparator();
    AddCommand(file, QStringLiteral("E&xit"), [this] { close(); });
}

void MainWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    cut_ = edit->addAction(QStringLiteral("Cu&t"), edit_, &QPlainTextEdit::cut);
    copy_ = edit->addAction(QStringLiteral("&Copy"), edit_, &QPlainTextEdit::copy);
    paste_ = edit->addAction(QStringLiteral("&Paste"), edit_, &QPlainTextEdit::paste);
    edit->addSeparator();
    AddCommand(edit, QStringLiteral("&Goto..."), [this] { commands_.Goto(); });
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
        auto* sub = new ColumnMenu(QString::fromLatin1(InsertMenuCaption(which)), insert);
        insert->addMenu(sub);
        for (const InsertItem& item : InsertItems()) {
            if (item.menu != which) continue;
            // An item inserts what its id maps to: the one lookup for every template id.
            OnTriggered(sub->AddItem(QString::fromLatin1(item.label), item.newColumn),
                        [this, id = item.id] { commands_.Insert(InsertTemplateText(id)); });
        }
    }
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddCommand(help, QStringLiteral("&Index..."), [this] { Help()->ShowIndex(); });
    AddCommand(help, QStringLiteral("&How to use Help..."), [this] { Help()->ShowHowToUse(); });
    help->addSeparator();
    AddCommand(help, QStringLiteral("&About Quorvale..."), [this] { ShowAbout(); });
    // F1: the reference at the command of the caret's line.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { Help()->ShowCommand(CommandAtCaret(edit_->textCursor())); });
}

HelpWindow* MainWindow::Help() {
    if (!help_) help_ = new HelpWindow(this);
    return help_;
}

void MainWindow::ShowAbout() {
    AboutBox box(this);
    box.exec();
}

bool MainWindow::AllowInsertion(const QString& text) {
    std::string ansi;
    if (!QStringToAnsi(text, ansi)) {
        boxes_.Show(0, kNotAnsi, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    Selection sel = GetSelection();
    if (commands_.MayGrow(sel.end - sel.start, ansi.size())) return true;
    boxes_.Beep(0);
    return false;
}

std::string MainWindow::Text() const {
    std::string ansi;
    // The control only ever takes characters with an 8-bit form (the guard, SetText).
    QStringToAnsi(edit_->document()->toRawText(), ansi);
    return ansi;
}

void MainWindow::SetText(std::string_view ansi) {
    settingText_ = true;
    edit_->setPlainText(AnsiToQString(ansi));
    settingText_ = false;
}

Selection MainWindow::GetSelection() const {
    QTextCursor c = edit_->textCursor();
    const QTextDocument* doc = edit_->document();
    return {ByteOffset(doc, c.selectionStart()), ByteOffset(doc, c.selectionEnd())};
}

void MainWindow::ReplaceSelection(std::string_view ansi) {
    QTextCursor c = edit_->textCursor();
    c.insertText(AnsiToQString(ansi));
    edit_->setTextCursor(c);
}

void MainWindow::SetCaret(std::size_t offset) {
    QTextCursor c = edit_->textCursor();
    c.setPosition(Position(edit_->document(), offset));
    edit_->setTextCursor(c);
    edit_->ensureCursorVisible();
    edit_->setFocus();
}

void MainWindow::SetTitle(std::string_view title) {
    setWindowTitle(AnsiToQString(title));
}

bool MainWindow::ClipboardHasText() const {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime && mime->hasText();
}

void MainWindow::SetShown(bool shown) {
    setVisible(shown);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (commands_.MayClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace qv
