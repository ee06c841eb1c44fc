// The editor's Qt face driven as a user would, on the offscreen platform: typing, inserting a
// template, saving, reopening, the save-changes question, Windows-1252 files, refused input,
// Goto, Run, the About box and the help window. A modal box is answered by an action armed
// before the call that opens it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/script_file.h"
#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "shell/check_findings.h"
#include "shell/qt/about_box.h"
#include "shell/qt/column_grid.h"
#include "shell/qt/column_menu.h"
#include "shell/qt/find_dialog.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/report_panel.h"
#include "shell/qt/script_edit.h"
#include "shell/qt/session_end_request.h"
#include "shell/recent_files.h"
#include "shell/script_runner.h"
#include "shell/script_store.h"
#include "state/context.h"

namespace qv {
namespace {

// Drives the real main window through its menus, keys and mouse and checks the editor text, window
// title, saved files and modified flag. Each test gets a new temporary folder mapped as drive C
// and new file, box and dialog services. A triggered command does not return while its modal box
// is open, so the answer must be armed with WhenModal beforehand. TestRunner stands in for a
// script run: it keeps the text and the callback, and the test decides when the run ends.
struct TestRunner : ScriptRunner {
    std::string ranText;
    Ended ended;
    bool Start(std::string_view text, Ended e) override {
        ranText = text;
        ended = std::move(e);
        return true;
    }
};

// Runs act on the next modal widget as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act) {
    // The caller is about to block inside a box's own event loop, where timers still fire. So the
    // timer polls every 10 ms until a modal widget is up, then acts once.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Stopped before act runs, because act may run an event loop of its own in which another
        // tick would act twice. The timer is deleted later since its own signal is still being
        // delivered.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

void ClickBoxButton(QWidget* box, std::uint16_t button) {
    // The box names its buttons by their number, so button 2 is looked up as box-button-2.
    auto* b = box->findChild<QPushButton*>(QStringLiteral("box-button-%1").arg(button));
    // A failed QVERIFY2 leaves this helper but not the test that called it: the test is marked as
    // failed and runs on. Here it also keeps click from being called on null.
    QVERIFY2(b, "the box has no such button");
    b->click();
}

// Picks hostPath in the next file dialog.
void ChooseInFileDialog(const std::string& hostPath) {
    // Captured by value: callers pass a temporary from Host, which is gone by the time the timer
    // fires.
    WhenModal([hostPath](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY2(dialog, "the modal window is no file dialog");
        // Typed as a user would: the dialog's list may not have read the folder yet.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(name, "the file dialog has no name field");
        // Typing into the focused field drops a preselected file (Save As preselects the
        // script's); offscreen the field never has the focus, so that is done here.
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY2(list, "the file dialog has no file list");
        list->clearSelection();
        name->setText(QString::fromStdString(hostPath));
        // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps CR LF as it stands on disk. A file that cannot be opened reads as an empty
    // string, so a comparison with the expected text fails.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A menu's items: a column menu's stand in its grid.
QList<QAction*> MenuItems(QMenu* menu) {
    auto* columns = qobject_cast<ColumnMenu*>(menu);
    if (!columns) return menu->actions();
    QList<QAction*> items;
    // The grid's index runs through the items of all columns in one sequence, so the columns come
    // out as one flat list.
    for (int i = 0; i < columns->Grid()->Count(); ++i) items << columns->Grid()->ItemAt(i);
    return items;
}

QAction* FindAction(QWidget* menuOwner, const QStringList& path) {
    QList<QAction*> actions = menuOwner->actions();
    QAction* found = nullptr;
    for (const QString& step : path) {
        found = nullptr;
        // Captions are compared exactly, with their ampersand and dots: "&New..." is found, "New"
        // is not.
        for (QAction* a : actions)
            if (a->text() == step) found = a;
        if (!found) return nullptr;
        // The next step of the path is looked for among this item's sub-items.
        if (found->menu()) actions = MenuItems(found->menu());
    }
    return found;
}

// The index of the item with that text in a column menu, or -1.
int ItemIndex(ColumnMenu* menu, const QString& text) {
    for (int i = 0; i < menu->Grid()->Count(); ++i)
        if (menu->Grid()->ItemAt(i)->text() == text) return i;
    return -1;
}

void MoveMouse(QWidget* widget, QPoint point) {
    // Sent straight to the widget with matching local and global positions, so hovering can be
    // tested without moving a real pointer.
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

class EditorGuiTest : public QObject {
    Q_OBJECT

    std::string dir_;
    AtomTable atoms_;
    std::unique_ptr<Context> ctx_;
    std::unique_ptr<DosFiles> dos_;
    std::unique_ptr<DosScriptStore> store_;
    std::unique_ptr<Profiles> profiles_;
    std::unique_ptr<RecentFiles> recent_;
    std::unique_ptr<QtMessageBoxes> boxes_;
    std::unique_ptr<QtDialogs> dialogs_;
    TestRunner runner_;
    std::unique_ptr<MainWindow> window_;

    QString EditText() const { return window_->Editor()->toPlainText(); }
    // The action runs before trigger returns, including any modal box it opens, so the effect can
    // be checked on the next line. A wrong path fails with the path as its message.
    void Trigger(const QStringList& path) {
        QAction* a = FindAction(window_->menuBar(), path);
        QVERIFY2(a, qPrintable(path.join(QStringLiteral(" > "))));
        a->trigger();
    }
    std::string Host(const std::string& name) const { return dir_ + "/" + name; }
    // Null when the Insert menu has no such caption or when the item has no column menu, so
    // callers check before use.
    ColumnMenu* InsertSubMenu(const QString& caption) {
        QAction* a = FindAction(window_->menuBar(), {QStringLiteral("&Insert"), caption});
        return a ? qobject_cast<ColumnMenu*>(a->menu()) : nullptr;
    }
    // Opens the Insert menu from the bar (unless it is open), then sub from it by the keys, which
    // highlights sub's first item.
    bool OpenFromMenuBar(QMenu* insert, ColumnMenu* sub) {
        if (!insert->isVisible()) {
            window_->menuBar()->setActiveAction(insert->menuAction());
            if (!QTest::qWaitForWindowExposed(insert)) return false;
        }
        // Highlights the item in the Insert menu, so that the Right key opens its sub-menu from
        // the keyboard.
        insert->setActiveAction(sub->menuAction());
        QTest::keyClick(insert, Qt::Key_Right);
        if (!QTest::qWaitForWindowExposed(sub)) return false;
        return sub->Grid()->Current() == 0;  // opened from the keyboard: the first item
    }
    // Opens the sub-menu over the window, as the Insert menu would.
    ColumnMenu* OpenInsertSubMenu(const QString& caption) {
        ColumnMenu* menu = InsertSubMenu(caption);
        if (!menu) return nullptr;
        menu->popup(window_->mapToGlobal(QPoint(10, 10)));
        // Null when the menu does not show up in time, so a test stops at its own check instead of
        // sending keys to a hidden menu.
        return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
    }

  private slots:
    void init() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvgui-XXXXXX").string();
        QVERIFY(mkdtemp(pattern.data()) != nullptr);
        dir_ = pattern;
        ctx_ = std::make_unique<Context>();
        ctx_->platform.atoms = &atoms_;
        dos_ = std::make_unique<DosFiles>();
        QVERIFY(dos_->MapDrive('C', dir_));
        store_ = std::make_unique<DosScriptStore>(*dos_);
        std::filesystem::create_directory(dir_ + "/win");
        profiles_ = std::make_unique<Profiles>(*dos_);
        profiles_->SetWindowsDirectory(dir_ + "/win");
        recent_ = std::make_unique<RecentFiles>(*profiles_);
        boxes_ = std::make_unique<QtMessageBoxes>([this](Hwnd) { return window_.get(); },
                                                  [] { QApplication::beep(); });
        dialogs_ = std::make_unique<QtDialogs>(*dos_, *boxes_);
        runner_ = TestRunner{};
        window_ = std::make_unique<MainWindow>(MainWindowServices{
            *boxes_, dialogs_.get(), *store_, &runner_, *ctx_, recent_.get(), "x11 :9", {}, {}});
        dialogs_->SetParent(window_.get());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        window_->Commands().TextChanged();  // so closing below would ask: drop it first
        ctx_->editor.modified = false;
        // The window goes before its folder is removed and before the next init replaces the
        // services it refers to.
        window_.reset();
        std::filesystem::remove_all(dir_);
    }

    void windowHasItsTitleControlAndMenus() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - (untitled)"));
        ScriptEdit* edit = window_->Editor();
        QCOMPARE(window_->centralWidget(), edit);
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QStringList bar;
        for (QAction* a : window_->menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Insert", "&Help"}));
        auto items = [&](const QString& menu) {
            QStringList out;
            for (QAction* a : FindAction(window_->menuBar(), {menu})->menu()->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        };
        QCOMPARE(items("&File"),
                 (QStringList{"&New...", "&Open...", "&Run...", "-", "&Save", "Save &As...", "-", "E&xit"}));
        QCOMPARE(items("&Edit"),
                 (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "Select &All", "-",
                              "&Find...", "Find &Next", "R&eplace...", "-", "&Goto..."}));
        QCOMPARE(items("&Help"),
                 (QStringList{"&Index...", "&How to use Help...", "-", "&About Quorvale..."}));
        QCOMPARE(items("&Insert"),
                 (QStringList{"&Command (A-M)", "Command (N-&Z)", "&Keyword", "-", "Window &Title..."}));
        QCOMPARE(MenuItems(InsertSubMenu("&Command (A-M)")).size(), 61);
        QCOMPARE(MenuItems(InsertSubMenu("Command (N-&Z)")).size(), 36);
        QCOMPARE(MenuItems(InsertSubMenu("&Keyword")).size(), 45);
        QVERIFY(window_->grab().save(QStringLiteral("editor-window.png")));
    }

    void typeInsertSaveAndReopen() {
        ScriptEdit* edit = window_->Editor();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Beep 1"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Focus is taken away first, since the check after the menu command would otherwise pass
        // without proving anything.
        edit->clearFocus();
        Trigger({"&Insert", "Command (N-&Z)", "Query"});
        QVERIFY(edit->hasFocus());  // a menu command gives the focus back to the script
        QCOMPARE(EditText(), QStringLiteral("Beep 1\nQuery [variable] [string] {string} {options}"));
        QCOMPARE(edit->textCursor().position(), EditText().size());  // caret after the template
        QVERIFY(ctx_->editor.modified);
        QVERIFY(window_->grab().save(QStringLiteral("editor-with-script.png")));

        // Armed before the command, because Trigger does not return until the dialog is closed.
        ChooseInFileDialog(Host("first.qvr"));
        Trigger({"&File", "Save &As..."});
        // The document separates lines by a single "\n", while the file must have CR LF. The last
        // line gets no line end.
        QCOMPARE(ReadFile(Host("first.qvr")),
                 std::string("Beep 1\r\nQuery [variable] [string] {string} {options}"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - first.qvr"));
        QVERIFY(!ctx_->editor.modified);

        Trigger({"&File", "&New..."});  // saved: no question
        QCOMPARE(EditText(), QString());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - (untitled)"));

        // The editor is empty at this point, so the text compared next can only have come from the
        // file.
        ChooseInFileDialog(Host("first.qvr"));
        Trigger({"&File", "&Open..."});
        QCOMPARE(EditText(), QStringLiteral("Beep 1\nQuery [variable] [string] {string} {options}"));
        // After opening, the title shows the name in capitals, while after Save As it kept the
        // case that was typed. Both forms are expected.
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - FIRST.QVR"));
        QVERIFY(!ctx_->editor.modified);
        // Opening leaves the caret at the start of the text, so the typed characters land before
        // Beep.
        QTest::keyClicks(edit, QStringLiteral("; "));
        Trigger({"&File", "&Save"});
        // Saving to a known name opens no dialog, so nothing is armed before it. The first 8
        // characters are enough to show the new text was written.
        QCOMPARE(ReadFile(Host("first.qvr")).substr(0, 8), std::string("; Beep 1"));
    }

    // Each sub-menu stands in its columns: the first item tops the first, an item that starts a
    // column tops its own, right of the bar, and the last item is in the last column.
    void insertMenusStandInTheirColumns() {
        struct Place {
            const char* menu;
            const char* item;
            int column;
        };
        const Place places[] = {
            {"&Command (A-M)", "Activate", 0},   {"&Command (A-M)", "CommFileBox", 0},
            {"&Command (A-M)", "Continue", 1},   {"&Command (A-M)", "FocusOn", 2},
            {"&Command (A-M)", "KeyOn", 3},      {"&Command (A-M)", "Move", 3},
            {"Command (N-&Z)", "NetConnect", 0}, {"Command (N-&Z)", "Rename", 1},
            {"Command (N-&Z)", "Size", 2},       {"Command (N-&Z)", "WriteTo", 2},
            {"&Keyword", "ActiveChild", 0},      {"&Keyword", "Lines", 0},
            {"&Keyword", "Lowercase", 1},        {"&Keyword", "YPos", 1},
        };
        for (const Place& p : places) {
            ColumnMenu* menu = InsertSubMenu(QString::fromLatin1(p.menu));
            QVERIFY2(menu, p.menu);
            // A caption that is not in the menu gives -1, which is caught here before it is used
            // as an index.
            const int index = ItemIndex(menu, QString::fromLatin1(p.item));
            QVERIFY2(index >= 0, p.item);
            QCOMPARE(menu->Grid()->ColumnOf(index), p.column);
            const QRect rect = menu->Grid()->ItemRect(index);
            // An item starts a column when the item before it is in another one. Such an item must
            // be level with item 0 and lie to the right of its predecessor; for other items just
            // the column number is checked.
            if (index > 0 && menu->Grid()->ColumnOf(index - 1) != p.column) {
                QCOMPARE(rect.top(), menu->Grid()->ItemRect(0).top());
                QVERIFY2(rect.left() > menu->Grid()->ItemRect(index - 1).right(), p.item);
            }
        }
        const std::pair<const char*, int> columns[] = {
            {"&Command (A-M)", 4}, {"Command (N-&Z)", 3}, {"&Keyword", 2}};
        for (const auto& [caption, count] : columns) {
            ColumnGrid* grid = InsertSubMenu(QString::fromLatin1(caption))->Grid();
            // Columns count from 0, so the last item's column plus one is the number of columns.
            QCOMPARE(grid->ColumnOf(grid->Count() - 1) + 1, count);
        }
        ColumnMenu* menu = OpenInsertSubMenu(QStringLiteral("&Command (A-M)"));
        QVERIFY(menu);
        // A grid narrower than its size hint would cut off the columns at the right.
        QVERIFY(menu->Grid()->width() >= menu->Grid()->sizeHint().width());  // every column shows
        QVERIFY(menu->grab().save(QStringLiteral("insert-menu-columns.png")));
        menu->hide();
    }

    // A click on an item of each sub-menu inserts its text in place of the selection, leaves the
    // caret after it, closes the menu and gives the script the focus; hovering highlights.
    void insertMenusChooseByMouse() {
        struct Choice {
            const char* menu;
            const char* item;
            const char* inserted;
        };
        const Choice choices[] = {
            {"&Command (A-M)", "KeyOn", "KeyOn [LED-Key]"},
            {"Command (N-&Z)", "Wait Until", "Wait Until [string] [what]"},
            {"&Keyword", "Time", "Time"},
        };
        ScriptEdit* edit = window_->Editor();
        for (const Choice& c : choices) {
            // Positions 2 to 5 select "Foo". With KeyOn the result is "A KeyOn [LED-Key] B", and
            // the caret stands at 2 + 15 = 17, right after the inserted text.
            edit->setPlainText(QStringLiteral("A Foo B"));
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(2);
            cursor.setPosition(5, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
            // Without this the focus check at the end could pass although the menu never gave the
            // focus back.
            edit->clearFocus();
            ColumnMenu* menu = OpenInsertSubMenu(QString::fromLatin1(c.menu));
            QVERIFY2(menu, c.menu);
            const int index = ItemIndex(menu, QString::fromLatin1(c.item));
            QVERIFY2(index >= 0, c.item);
            const QPoint centre = menu->Grid()->ItemRect(index).center();
            // Hovering comes before the click so that the highlight is checked on its own.
            MoveMouse(menu->Grid(), centre);
            QCOMPARE(menu->Grid()->Current(), index);
            // The click goes to the grid, which draws the items itself, at the centre of the
            // item's rectangle.
            QTest::mouseClick(menu->Grid(), Qt::LeftButton, {}, centre);
            QVERIFY(!menu->isVisible());
            const QString inserted = QString::fromLatin1(c.inserted);
            QCOMPARE(EditText(), QStringLiteral("A ") + inserted + QStringLiteral(" B"));
            QCOMPARE(edit->textCursor().position(), 2 + inserted.size());
            QVERIFY(edit->hasFocus());
        }
    }

    // Arrows move within a column (wrapping) and across columns, Enter chooses, Escape closes
    // without inserting; a mnemonic chooses its item.
    void insertMenuKeysMoveAndChoose() {
        ScriptEdit* edit = window_->Editor();
        edit->setPlainText(QString());
        ColumnMenu* menu = OpenInsertSubMenu(QStringLiteral("&Keyword"));
        QVERIFY(menu);
        ColumnGrid* grid = menu->Grid();
        // The menu was opened by popup and not from the keyboard, so nothing is highlighted and
        // the first Down picks item 0.
        QCOMPARE(grid->Current(), -1);
        // The keys build on each other. Two Downs reach ActiveWindow in the second row, and Right
        // keeps that row and lands on Mid. Up then gives Lowercase at the top of the column, and
        // one more Up wraps to YPos at its bottom.
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_Down, "ActiveChild"}, {Qt::Key_Down, "ActiveWindow"}, {Qt::Key_Right, "Mid"},
            {Qt::Key_Right, "Mid"},  // no column further right
            {Qt::Key_Up, "Lowercase"},     {Qt::Key_Up, "YPos"},           {Qt::Key_Left, "Length"},
        };
        for (const auto& [key, item] : steps) {
            QTest::keyClick(menu, key);
            QVERIFY2(grid->Current() >= 0, item);
            QCOMPARE(grid->ItemAt(grid->Current())->text(), QString::fromLatin1(item));
        }
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        // Choosing inserts the template, which is longer than the caption Length shown in the
        // menu.
        QCOMPARE(EditText(), QStringLiteral("Length [string]"));

        menu = OpenInsertSubMenu(QStringLiteral("&Keyword"));
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        // The text is still that of the first choice, so Escape inserted nothing although an item
        // was highlighted.
        QCOMPARE(EditText(), QStringLiteral("Length [string]"));

        // A small menu with known mnemonics, separate from the editor's own. The spy counts how
        // often Alpha is triggered, so a key that chose it twice would show up as well.
        ColumnMenu plain(QStringLiteral("Plain"));
        QAction* alpha = plain.AddItem(QStringLiteral("&Alpha"), false);
        plain.AddItem(QStringLiteral("&Beta"), true);
        QSignalSpy chosen(alpha, &QAction::triggered);
        plain.popup(window_->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QTest::keyClick(&plain, Qt::Key_A);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!plain.isVisible());
    }

    // Opened from the menu bar, a sub-menu is a menu among menus: Left in its first column goes
    // back to the Insert menu, Right in its last on to the bar's next menu, and choosing closes
    // every menu up to the bar.
    void insertSubMenusBelongToTheMenuBar() {
        window_->Editor()->setPlainText(QString());
        QMenuBar* bar = window_->menuBar();
        QMenu* insert = FindAction(bar, {QStringLiteral("&Insert")})->menu();
        ColumnMenu* menu = InsertSubMenu(QStringLiteral("&Keyword"));
        QVERIFY(OpenFromMenuBar(insert, menu));
        QTest::keyClick(menu, Qt::Key_Left);
        // Closing may need a few turns of the event loop, so the check is repeated until it holds
        // or times out.
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(insert->isVisible());

        // The Insert menu is still open from the step before, so this call goes straight to
        // opening the sub-menu.
        QVERIFY(OpenFromMenuBar(insert, menu));
        QTest::keyClick(menu, Qt::Key_Right);  // to the second, last column
        // The first Right went to the last column; this one has nowhere to go inside the menu and
        // is passed on to the bar.
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("&Help"));
        // The Help menu is closed so that the next step starts again from the bar.
        bar->activeAction()->menu()->hide();

        QVERIFY(OpenFromMenuBar(insert, menu));
        // Enter on the keypad is a different key from Return, which the previous test uses, so
        // both are covered. The item chosen is the first one, highlighted by opening the menu with
        // a key.
        QTest::keyClick(menu, Qt::Key_Enter);
        QTRY_VERIFY(!insert->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(EditText(), QStringLiteral("ActiveChild"));
    }

    void unsavedChangesAreAskedAbout() {
        QTest::keyClicks(window_->Editor(), QStringLiteral("x"));
        QString question;
        WhenModal([&question](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 2);  // Cancel
        });
        Trigger({"&File", "&New..."});
        QCOMPARE(question, QStringLiteral("Save current changes to (untitled)?"));
        QCOMPARE(EditText(), QStringLiteral("x"));
        WhenModal([](QWidget* box) { ClickBoxButton(box, 2); });
        QVERIFY(!window_->close());  // the close button asks too
        QVERIFY(window_->isVisible());
        WhenModal([](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_N); });  // No, by its letter
        Trigger({"&File", "&New..."});
        QCOMPARE(EditText(), QString());
    }

    // Only Qt builds the QSessionManager of a real request, so a fake manager stands in for it;
    // the box is the real one.
    void sessionEndAsksAboutUnsavedChanges() {
        // Records the calls in order, so that a test can check their sequence as well as their
        // number. Setting allows to false plays a session that forbids questions.
        struct Manager : SessionEndRequest {
            bool allows = true;
            QStringList calls;
            bool AllowsInteraction() override {
                calls << "allows?";
                return allows;
            }
            void Release() override { calls << "release"; }
            void Cancel() override { calls << "cancel"; }
        };
        Manager nothingToLose;
        // The text is unmodified at this point, so there is nothing to ask about and the manager
        // is not called at all.
        window_->AnswerSessionEnd(nothingToLose);
        QCOMPARE(nothingToLose.calls, QStringList{});  // no leave asked for, no question

        QTest::keyClicks(window_->Editor(), QStringLiteral("x"));
        QString question;
        WhenModal([&question](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 2);  // Cancel
        });
        Manager cancelled;
        window_->AnswerSessionEnd(cancelled);
        QCOMPARE(question, QStringLiteral("Save current changes to (untitled)?"));
        // The order counts: leave to ask comes before the box, it is given back once the box is
        // answered, and the session end is cancelled last.
        QCOMPARE(cancelled.calls, (QStringList{"allows?", "release", "cancel"}));

        Manager noLeave;  // refused without a question; nothing is dropped
        noLeave.allows = false;
        // No answer is armed, as no box may open. Without leave there is no release either, and
        // the session end is cancelled to keep the unsaved text.
        window_->AnswerSessionEnd(noLeave);
        QCOMPARE(noLeave.calls, (QStringList{"allows?", "cancel"}));
        QCOMPARE(EditText(), QStringLiteral("x"));
        QVERIFY(ctx_->editor.modified);

        WhenModal([](QWidget* box) { ClickBoxButton(box, 7); });  // No
        Manager dropped;
        window_->AnswerSessionEnd(dropped);
        // With No the changes may go, so the leave is given back and the session end is not
        // cancelled.
        QCOMPARE(dropped.calls, (QStringList{"allows?", "release"}));
    }

    void everyByteButNulComesBackAndNulFilesAreRefused() {
        std::string bytes;
        // Gives 253 bytes: 1 to 255 without CR and LF, which would not survive alone because they
        // are saved as CR LF. The codes that Windows-1252 leaves undefined are included and must
        // come back too.
        for (int c = 1; c < 256; ++c)
            if (c != '\r' && c != '\n') bytes.push_back(static_cast<char>(c));
        bytes += "\r\nline two";
        std::ofstream(Host("all.qvr"), std::ios::binary) << bytes;
        ChooseInFileDialog(Host("all.qvr"));
        Trigger({"&File", "&Open..."});
        // Text returns the bytes as they would be saved, so it can be compared directly with what
        // was written to the file.
        QCOMPARE(window_->Text(), bytes);
        ChooseInFileDialog(Host("copy.qvr"));
        Trigger({"&File", "Save &As..."});
        QVERIFY(ReadFile(Host("copy.qvr")) == bytes);

        // The length is given because a string built from the literal alone would end at the NUL
        // and the file would be a valid one.
        std::ofstream(Host("nul.qvr"), std::ios::binary) << std::string("End\0", 4);
        QString message;
        ChooseInFileDialog(Host("nul.qvr"));
        // Two modal windows follow each other. The answer to the box is armed from inside the file
        // dialog's event loop, after the timer that answers the dialog, so it does not mistake the
        // dialog for the box.
        QTimer::singleShot(0, [&message] {
            WhenModal([&message](QWidget* box) {
                message = qobject_cast<QMessageBox*>(box)->text();
                ClickBoxButton(box, 1);
            });
        });
        Trigger({"&File", "&Open..."});
        QVERIFY2(message.contains(QStringLiteral("holds NUL bytes")), qPrintable(message));
        QVERIFY(window_->Text() == bytes);  // the text that was there stays
        // The title still names the earlier file, so a refused file changes neither the text nor
        // the name that Save would use.
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - copy.qvr"));

        // A lone CR or LF ends a line, as it does for a run; the editor saves every line end as CR LF.
        std::ofstream(Host("ends.qvr"), std::ios::binary) << "a\rb\nc";
        ChooseInFileDialog(Host("ends.qvr"));
        Trigger({"&File", "&Open..."});
        // Both single line ends come back as CR LF, so the six bytes of the letters and line ends
        // in the file grow to 7 here.
        QCOMPARE(window_->Text(), std::string("a\r\nb\r\nc"));
    }

    void foreignCharactersAndOversizeTextAreRefused() {
        ScriptEdit* edit = window_->Editor();
        // The three bytes are the UTF-8 form of a character that has no code in Windows-1252.
        QApplication::clipboard()->setText(QString::fromUtf8("Send \xE6\x97\xA5"));
        QString message;
        WhenModal([&message](QWidget* box) {
            message = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 1);
        });
        edit->paste();
        QVERIFY2(message.contains(QStringLiteral("cannot hold")), qPrintable(message));
        // The paste is refused as a whole: the plain letters of "Send" are not inserted either.
        QCOMPARE(EditText(), QString());
        // Emptied so that the next check cannot pass on the message of the first box.
        message.clear();
        WhenModal([&message](QWidget* box) {
            message = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 1);
        });
        // An input method delivers its text by its own event and not by paste or key presses, so
        // this way in needs its own check.
        QInputMethodEvent composed;
        composed.setCommitString(QString::fromUtf8("\xE6\x97\xA5"));
        QApplication::sendEvent(edit, &composed);  // an input method's character is refused too
        QVERIFY2(message.contains(QStringLiteral("cannot hold")), qPrintable(message));
        QCOMPARE(EditText(), QString());
        QApplication::clipboard()->setText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
        edit->paste();
        // The accented letter becomes the single byte E9 and the euro sign becomes 80, their
        // Windows-1252 codes.
        QCOMPARE(window_->Text(), std::string("caf\xE9 \x80"));

        // One byte below the limit, so that a single character fits but a line break, stored as CR
        // LF, would go one byte over.
        window_->SetText(std::string(kMaxScriptBytes - 1, 'a'));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);  // a line break takes two bytes: refused
        QCOMPARE(window_->Text().size(), kMaxScriptBytes - 1);
        QTest::keyClicks(edit, QStringLiteral("bc"));  // one fits, the next is refused
        // The limit itself is allowed: b fills the last byte and c is dropped.
        QCOMPARE(window_->Text().size(), kMaxScriptBytes);
        QCOMPARE(window_->Text().back(), 'b');
    }

    void gotoPutsTheCaretAtTheLine() {
        window_->SetText("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6");
        WhenModal([](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            QVERIFY2(box, "no input box");
            QCOMPARE(box->labelText(), QStringLiteral("Goto which line number?"));
            QCOMPARE(box->textValue(), QStringLiteral("1"));
            box->setTextValue(QStringLiteral("5"));
            box->accept();
        });
        Trigger({"&Edit", "&Goto..."});
        QTextCursor c = window_->Editor()->textCursor();
        QCOMPARE(c.blockNumber(), 4);
        QCOMPARE(c.positionInBlock(), 0);
    }

    void editMenuFollowsSelectionAndClipboard() {
        window_->SetText("abc");
        QApplication::clipboard()->clear();
        QMenu* edit = FindAction(window_->menuBar(), {"&Edit"})->menu();
        // The items are enabled or disabled when the menu is about to show. Raising that signal
        // does it without opening the menu, and it has to be raised again after each change.
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!FindAction(window_->menuBar(), {"&Edit", "Cu&t"})->isEnabled());
        QVERIFY(!FindAction(window_->menuBar(), {"&Edit", "&Paste"})->isEnabled());
        QTextCursor c = window_->Editor()->textCursor();
        // Selects "ab"; Copy needs a selection, and Paste needs text on the clipboard.
        c.setPosition(0);
        c.setPosition(2, QTextCursor::KeepAnchor);
        window_->Editor()->setTextCursor(c);
        QApplication::clipboard()->setText(QStringLiteral("t"));
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(FindAction(window_->menuBar(), {"&Edit", "&Copy"})->isEnabled());
        QVERIFY(FindAction(window_->menuBar(), {"&Edit", "&Paste"})->isEnabled());
        // Replaces the text on the clipboard, so that Paste must become disabled again.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);  // a picture alone is nothing to paste
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!FindAction(window_->menuBar(), {"&Edit", "&Paste"})->isEnabled());
    }

    void runHidesTheEditorUntilTheRunEnds() {
        QTest::keyClicks(window_->Editor(), QStringLiteral("Beep 1"));
        Trigger({"&File", "&Run..."});
        QCOMPARE(runner_.ranText, std::string("Beep 1"));
        QVERIFY(!window_->isVisible());
        QVERIFY(runner_.ended);
        runner_.ended("Beep 1", {});
        QVERIFY(window_->isVisible());
        QCOMPARE(EditText(), QStringLiteral("Beep 1"));
    }

    // Each command shows its shortcut in the menu, and the key reaches it.
    void menusShowTheirShortcuts() {
        const std::pair<QStringList, QKeySequence> shortcuts[] = {
            {{"&File", "&New..."}, QKeySequence(Qt::CTRL | Qt::Key_N)},
            {{"&File", "&Open..."}, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {{"&File", "&Save"}, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {{"&File", "&Run..."}, QKeySequence(Qt::Key_F5)},
            {{"&Edit", "&Undo"}, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {{"&Edit", "&Redo"}, QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {{"&Edit", "Select &All"}, QKeySequence(Qt::CTRL | Qt::Key_A)},
            {{"&Edit", "&Find..."}, QKeySequence(Qt::CTRL | Qt::Key_F)},
            {{"&Edit", "Find &Next"}, QKeySequence(Qt::Key_F3)},
            {{"&Edit", "R&eplace..."}, QKeySequence(Qt::CTRL | Qt::Key_H)},
            {{"&Edit", "&Goto..."}, QKeySequence(Qt::CTRL | Qt::Key_G)},
        };
        for (const auto& [path, keys] : shortcuts) {
            QAction* a = FindAction(window_->menuBar(), path);
            QVERIFY2(a, qPrintable(path.join(QStringLiteral(" > "))));
            QCOMPARE(a->shortcut(), keys);
        }
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClicks(window_->Editor(), QStringLiteral("Beep 1"));
        QTest::keyClick(window_->Editor(), Qt::Key_F5);
        QCOMPARE(runner_.ranText, std::string("Beep 1"));
        runner_.ended("Beep 1", {});
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_->Editor(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(window_->Find()->isVisible());
        QCOMPARE(window_->Find()->windowTitle(), QStringLiteral("Replace"));
        window_->Find()->hide();
    }

    void undoRedoAndSelectAllWorkTheText() {
        ScriptEdit* edit = window_->Editor();
        QAction* undo = FindAction(window_->menuBar(), {"&Edit", "&Undo"});
        QAction* redo = FindAction(window_->menuBar(), {"&Edit", "&Redo"});
        QVERIFY(!undo->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("Beep"));
        QVERIFY(undo->isEnabled());
        Trigger({"&Edit", "&Undo"});
        QCOMPARE(EditText(), QString());
        QVERIFY(redo->isEnabled());
        Trigger({"&Edit", "&Redo"});
        QCOMPARE(EditText(), QStringLiteral("Beep"));
        Trigger({"&Edit", "Select &All"});
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("Beep"));
        // A text put in by Open or New is no step to undo into.
        window_->SetText("Other");
        QVERIFY(!undo->isEnabled());
    }

    // Find goes from the caret on and round past the end; Match case narrows it; what is nowhere
    // is said in a box. Replace finds first, then replaces; Replace All is one step of Undo; a
    // replacement with a character the script cannot hold is refused.
    void findAndReplaceWorkThroughTheText() {
        ScriptEdit* edit = window_->Editor();
        edit->setPlainText(QStringLiteral("Beep 1\nbeep 2\nBEEP 3"));
        edit->moveCursor(QTextCursor::Start);
        FindDialog* find = window_->Find();
        Trigger({"&Edit", "&Find..."});
        QVERIFY(find->isVisible());
        QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
        QVERIFY(!find->ReplaceField()->isVisible());
        find->FindField()->setText(QStringLiteral("beep"));
        for (int expectedLine : {0, 1, 2, 0}) {
            Trigger({"&Edit", "Find &Next"});
            QCOMPARE(edit->textCursor().blockNumber(), expectedLine);
            QCOMPARE(edit->textCursor().selectedText().toLower(), QStringLiteral("beep"));
        }
        find->MatchCase()->setChecked(true);
        QVERIFY(find->FindNext());
        QCOMPARE(edit->textCursor().blockNumber(), 1);
        QVERIFY(find->FindNext());  // the only match, found again round the end
        QCOMPARE(edit->textCursor().blockNumber(), 1);
        find->MatchCase()->setChecked(false);

        QString message;
        find->FindField()->setText(QStringLiteral("zzz"));
        WhenModal([&message](QWidget* box) {
            message = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 1);
        });
        QVERIFY(!find->FindNext());
        QCOMPARE(message, QStringLiteral("Cannot find \"zzz\"."));
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("beep"));  // the caret stays

        Trigger({"&Edit", "R&eplace..."});
        QCOMPARE(find->windowTitle(), QStringLiteral("Replace"));
        QVERIFY(find->ReplaceField()->isVisible());
        find->FindField()->setText(QStringLiteral("beep"));
        find->ReplaceField()->setText(QStringLiteral("Flash"));
        edit->moveCursor(QTextCursor::Start);
        QVERIFY(find->ReplaceOne());  // finds the first
        QCOMPARE(EditText(), QStringLiteral("Beep 1\nbeep 2\nBEEP 3"));
        QVERIFY(find->ReplaceOne());  // replaces it and finds the next
        QCOMPARE(EditText(), QStringLiteral("Flash 1\nbeep 2\nBEEP 3"));
        QCOMPARE(find->ReplaceAll(), 2);
        QCOMPARE(EditText(), QStringLiteral("Flash 1\nFlash 2\nFlash 3"));
        QVERIFY(ctx_->editor.modified);
        edit->undo();
        QCOMPARE(EditText(), QStringLiteral("Flash 1\nbeep 2\nBEEP 3"));

        find->FindField()->setText(QStringLiteral("Flash"));
        find->ReplaceField()->setText(QString::fromUtf8("\xE6\x97\xA5"));
        message.clear();
        WhenModal([&message](QWidget* box) {
            message = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 1);
        });
        QCOMPARE(find->ReplaceAll(), 0);
        QVERIFY2(message.contains(QStringLiteral("cannot hold")), qPrintable(message));
        QCOMPARE(EditText(), QStringLiteral("Flash 1\nbeep 2\nBEEP 3"));
        find->hide();
    }

    // While a run is in progress the status bar says so and the text takes no edits; afterwards
    // the reports stand in the panel, the caret on the first failing line, and a click on a report
    // goes to its line. A run with no reports empties and hides the panel.
    void runPanelListsTheReportsAndGoesToTheirLines() {
        const std::string text = "Beep 1\r\nActivate \"X\"\r\nBeep 2\r\nActivate \"Y\"";
        window_->SetText(text);
        Trigger({"&Edit", "&Find..."});
        Trigger({"&File", "&Run..."});
        QVERIFY(!window_->Find()->isVisible());  // no box of the editor's stays over the run
        QVERIFY(window_->StatusText().contains(QStringLiteral("Running")));
        QVERIFY(window_->Editor()->isReadOnly());
        QVERIFY(!FindAction(window_->menuBar(), {"&File", "&Run..."})->isEnabled());
        runner_.ended(text, {{"(untitled)", 4, "No window exists with the title specified"},
                             {"(untitled)", 2, "No window exists with the title specified"}});
        QVERIFY(!window_->StatusText().contains(QStringLiteral("Running")));
        QVERIFY(!window_->Editor()->isReadOnly());
        ReportPanel* panel = window_->Reports();
        QVERIFY(panel->isVisible());
        QTreeWidget* list = panel->List();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("4"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("No window exists with the title specified"));
        QCOMPARE(window_->Editor()->textCursor().blockNumber(), 3);
        QCOMPARE(window_->Editor()->textCursor().positionInBlock(), 0);
        const QRect row = list->visualItemRect(list->topLevelItem(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(window_->Editor()->textCursor().blockNumber(), 1);
        QVERIFY(window_->grab().save(QStringLiteral("editor-run-reports.png")));

        Trigger({"&File", "&Run..."});
        runner_.ended(text, {});
        QVERIFY(!panel->isVisible());
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    void statusBarShowsPlaceUnsavedMarkAndDesktop() {
        QTest::keyClicks(window_->Editor(), QStringLiteral("ab"));
        QTest::keyClick(window_->Editor(), Qt::Key_Return);
        QTest::keyClicks(window_->Editor(), QStringLiteral("cd"));
        QCOMPARE(window_->StatusText(), QStringLiteral("Ln 2, Col 3 | Modified | Runs on x11 :9"));
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Quorvale - (untitled)"));  // the title keeps its form
        ChooseInFileDialog(Host("status.qvr"));
        Trigger({"&File", "Save &As..."});
        QCOMPARE(window_->StatusText(), QStringLiteral("Ln 2, Col 3 | Runs on x11 :9"));
    }

    // The gutter numbers the lines and widens for more digits; command words, keywords, variables,
    // strings, comments and labels each take their own colour.
    void gutterAndColouringFollowTheText() {
        ScriptEdit* edit = window_->Editor();
        const int narrow = edit->GutterWidth();
        QVERIFY(narrow > 0);
        QCOMPARE(edit->Gutter()->width(), narrow);
        edit->setPlainText(QString(QStringLiteral("\n")).repeated(1200));
        QVERIFY(edit->GutterWidth() > narrow);
        edit->setPlainText(QStringLiteral("Message \"Hi\" $A\n; note\n:top"));
        QApplication::processEvents();
        const auto colourAt = [edit](int line, int column) {
            const QTextBlock block = edit->document()->findBlockByNumber(line);
            for (const QTextLayout::FormatRange& r : block.layout()->formats())
                if (column >= r.start && column < r.start + r.length) return r.format.foreground().color();
            return QColor();
        };
        const QColor command = colourAt(0, 0), string = colourAt(0, 9), variable = colourAt(0, 14);
        const QColor comment = colourAt(1, 0), label = colourAt(2, 0);
        const QList<QColor> colours{command, string, variable, comment, label};
        for (const QColor& c : colours) QVERIFY(c.isValid());
        for (qsizetype i = 0; i < colours.size(); ++i)
            for (qsizetype j = i + 1; j < colours.size(); ++j) QVERIFY(colours[i] != colours[j]);
        QVERIFY(!colourAt(0, 7).isValid());  // the blank between stays plain
        QVERIFY(window_->grab().save(QStringLiteral("editor-colours.png")));
    }

    // A checker's findings are underlined a moment after the typing stops, and the pointer
    // resting on one shows its message; mended text loses its underline.
    void findingsAreUnderlinedWithTheirMessage() {
        int asked = 0;
        MainWindow checked(MainWindowServices{*boxes_,
                                              dialogs_.get(),
                                              *store_,
                                              &runner_,
                                              *ctx_,
                                              nullptr,
                                              "x11 :9",
                                              [&asked](std::string_view text) {
                                                  ++asked;
                                                  std::vector<ScriptFinding> found;
                                                  if (std::size_t at = text.find("Frob");
                                                      at != std::string_view::npos)
                                                      found.push_back({2, 3, 4, "Unknown command"});
                                                  return found;
                                              },
                                              {}});
        checked.show();
        QVERIFY(QTest::qWaitForWindowExposed(&checked));
        ScriptEdit* edit = checked.Editor();
        QTest::keyClicks(edit, QStringLiteral("Beep 1"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("  Frob 2"));
        QTRY_COMPARE(asked, 1);  // once, after the typing, not once a key
        const auto underlined = [edit] {
            int n = 0;
            for (const QTextEdit::ExtraSelection& e : edit->extraSelections())
                if (e.format.underlineStyle() == QTextCharFormat::WaveUnderline) {
                    ++n;
                    if (e.cursor.selectedText() != QStringLiteral("Frob")) return -1;
                }
            return n;
        };
        QCOMPARE(underlined(), 1);
        const int frob = edit->document()->findBlockByNumber(1).position() + 3;
        QCOMPARE(edit->FindingAt(frob), QStringLiteral("Unknown command"));
        QCOMPARE(edit->FindingAt(frob - 2), QString());
        QTextCursor at(edit->document());
        at.setPosition(frob + 1);
        const QPoint point = edit->cursorRect(at).center();
        QHelpEvent hover(QEvent::ToolTip, point, edit->viewport()->mapToGlobal(point));
        QApplication::sendEvent(edit->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Unknown command"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Beep 2"));
        QTRY_COMPARE(underlined(), 0);
        checked.Commands().TextChanged();
        ctx_->editor.modified = false;
    }

    // With the script checker as the source, what it reports is underlined with its message.
    void theCheckersFindingsAreUnderlined() {
        const CheckSettings settings;
        MainWindow checked(MainWindowServices{*boxes_,
                                              dialogs_.get(),
                                              *store_,
                                              &runner_,
                                              *ctx_,
                                              nullptr,
                                              "x11 :9",
                                              CheckerFindings(settings),
                                              {}});
        checked.show();
        QVERIFY(QTest::qWaitForWindowExposed(&checked));
        QTest::keyClicks(checked.Editor(), QStringLiteral("Frobnicate 2"));
        QTRY_VERIFY(!checked.Editor()->FindingAt(3).isEmpty());
        QVERIFY(checked.Editor()->FindingAt(11).isEmpty());  // the argument is not the unknown word
        ctx_->editor.modified = false;
    }

    // Opening and saving put a script first in File's list (at most eight, kept in WIN.INI);
    // choosing one opens it; one that is gone is said and leaves the list.
    void recentScriptsStandInTheFileMenu() {
        for (int i = 1; i <= 9; ++i) {
            const std::string name = "r" + std::to_string(i) + ".qvr";
            std::ofstream(Host(name)) << "Beep " << i;
            ChooseInFileDialog(Host(name));
            Trigger({"&File", "&Open..."});
        }
        QMenu* file = FindAction(window_->menuBar(), {"&File"})->menu();
        QMetaObject::invokeMethod(file, "aboutToShow");
        QStringList recent;
        for (QAction* a : file->actions())
            if (a->text().startsWith(QLatin1Char('&')) && a->text().at(1).isDigit()) recent << a->text();
        QCOMPARE(recent.size(), 8);
        QVERIFY2(recent.first().startsWith(QStringLiteral("&1 ")) &&
                     recent.first().endsWith(QStringLiteral("R9.QVR"), Qt::CaseInsensitive),
                 qPrintable(recent.first()));
        QVERIFY(recent.last().endsWith(QStringLiteral("R2.QVR"), Qt::CaseInsensitive));
        QCOMPARE(file->actions().last()->text(), QStringLiteral("E&xit"));
        QVERIFY(ReadFile(dir_ + "/win/WIN.INI").find("[Quorvale]") != std::string::npos);

        Trigger({"&File", recent[3]});  // R6
        QCOMPARE(EditText(), QStringLiteral("Beep 6"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quorvale - R6.QVR"));
        QCOMPARE(QString::fromStdString(window_->Commands().RecentScripts().front()).toUpper().right(6),
                 QStringLiteral("R6.QVR"));

        std::filesystem::remove(Host("r5.qvr"));
        QMetaObject::invokeMethod(file, "aboutToShow");
        QString gone;
        for (QAction* a : file->actions())
            if (a->text().endsWith(QStringLiteral("R5.QVR"), Qt::CaseInsensitive)) gone = a->text();
        QString message;
        WhenModal([&message](QWidget* box) {
            message = qobject_cast<QMessageBox*>(box)->text();
            ClickBoxButton(box, 1);
        });
        Trigger({"&File", gone});
        QCOMPARE(message, QStringLiteral("Unable to open file."));
        QCOMPARE(EditText(), QStringLiteral("Beep 6"));
        QCOMPARE(window_->Commands().RecentScripts().size(), std::size_t{7});
    }

    void aboutBoxShowsItsTextsAndLogoCentred() {
        QStringList texts;
        QPoint logo;
        QSize size;
        QRect frame;
        // The values are taken while the box is open and most are compared after it has closed.
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<AboutBox*>(w);
            QVERIFY2(box, "no About box");
            // Labels without text are left out of the list.
            for (QLabel* l : box->findChildren<QLabel*>())
                if (!l->text().isEmpty()) texts << l->text();
            logo = box->LogoPosition();
            size = box->size();
            frame = box->frameGeometry();
            QVERIFY(box->grab().save(QStringLiteral("about-box.png")));
            QCOMPARE(box->windowTitle(), QStringLiteral("About Quorvale"));
            auto* ok = box->findChild<QPushButton*>(QStringLiteral("okButton"));
            QCOMPARE(ok->text(), QStringLiteral("OK!"));
            QTest::keyClick(box, Qt::Key_Escape);  // Esc closes it as OK does
        });
        Trigger({"&Help", "&About Quorvale..."});
        QVERIFY(texts.contains(QStringLiteral("Quorvale 1.30B")));
        QVERIFY(texts.contains(QStringLiteral("For Windows 3.XX")));
        // The logo depends on the box's size: a box of 400 by 300 would put it at 200 - 80 = 120
        // and 300 - 86 = 214.
        QCOMPARE(logo, QPoint(size.width() / 2 - 80, size.height() - 86));
        QRect screen = window_->screen()->geometry();
        // One pixel of difference is allowed, because centres are whole numbers and an even size
        // has no middle pixel.
        QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(AboutBoxHeightDu(480), 162);  // VGA and higher
        QCOMPARE(AboutBoxHeightDu(401), 162);
        // The height changes between 400 and 401 screen lines, so both sides of the step are
        // checked.
        QCOMPARE(AboutBoxHeightDu(400), 164);
        QCOMPARE(AboutBoxHeightDu(350), 164);  // EGA
    }

    void helpIndexOpensTheGuides() {
        Trigger({"&Help", "&Index..."});
        HelpWindow* help = window_->Help();
        QVERIFY(help->isVisible());
        QCOMPARE(help->CurrentPage(), 0);
        for (int page = 0; page < help->PageCount(); ++page) {
            QVERIFY(!help->PageText(page).isEmpty());
            QVERIFY2(!help->PageText(page).contains(QStringLiteral("not part of this build")),
                     qPrintable(help->PageText(page)));
            // The user's pages name no source file and no command number.
            QVERIFY2(!help->PageText(page).contains(QStringLiteral("src/")),
                     qPrintable(QString::number(page)));
            QVERIFY2(!help->PageText(page).contains(QStringLiteral("handled in")),
                     qPrintable(QString::number(page)));
        }
        QVERIFY(help->PageText(0).contains(QStringLiteral("Tutorial")));
        QVERIFY(help->PageText(3).contains(QStringLiteral("The editor")));
        Trigger({"&Help", "&How to use Help..."});
        QCOMPARE(help->CurrentPage(), help->PageCount() - 1);
        QVERIFY(help->PageText(help->CurrentPage()).contains(QStringLiteral("How to use Help")));
    }

    // Every link of every page leads to a bundled page, and one that names a heading lands on it;
    // the Commands page's link to the language guide and the guide's link back both work.
    void helpLinksLeadToTheirPagesAndHeadings() {
        HelpWindow* help = window_->Help();
        int followed = 0;
        for (int page = 0; page < help->PageCount(); ++page) {
            for (const QUrl& link : help->Links(page)) {
                help->ShowAt(page, QString());
                QVERIFY2(help->Follow(link),
                         qPrintable(QStringLiteral("page %1: %2").arg(page).arg(link.toString())));
                ++followed;
                if (!link.fragment().isEmpty())
                    QVERIFY2(!help->CaretLine().isEmpty(), qPrintable(link.toString()));
            }
        }
        QVERIFY(followed > 100);  // the reference's index alone links every command
        const QStringList trips[] = {{"commands.md", "language.md", "The script language"},
                                     {"language.md", "commands.md", "Command reference"},
                                     {"commands.md", "#copy", "COPY"},
                                     {"language.md", "language.md#script-files-and-their-encoding",
                                      "Script files and their encoding"}};
        for (const QStringList& trip : trips) {
            help->Follow(QUrl(trip[0]));
            QVERIFY(help->Follow(QUrl(trip[1])));
            QVERIFY2(help->CaretLine() == trip[2], qPrintable(trip[1] + ": " + help->CaretLine()));
        }
        QVERIFY(!help->Follow(QUrl(QStringLiteral("nowhere.md"))));
        QVERIFY(!help->Follow(QUrl(QStringLiteral("commands.md#no-such-heading"))));
    }

    // Ctrl+F opens the find bar; Enter and F3 go from match to match, wrapping round; Shift+F3 goes
    // back.
    void helpFindsTextOnThePage() {
        HelpWindow* help = window_->Help();
        help->Follow(QUrl(QStringLiteral("commands.md")));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::keySequence(help, QKeySequence::Find);
        auto* field = help->findChild<QLineEdit*>();
        QVERIFY(field && field->isVisible());
        QTest::keyClicks(field, QStringLiteral("SETCLIPBOARD"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(help->CaretLine().contains(QStringLiteral("SETCLIPBOARD")), qPrintable(help->CaretLine()));
        const int first = help->CaretPosition();
        QList<int> seen{first};
        for (int i = 0; i < 30 && (seen.size() == 1 || help->CaretPosition() != first); ++i) {
            QTest::keyClick(help, Qt::Key_F3);
            QVERIFY(seen.back() < help->CaretPosition() || help->CaretPosition() == first);  // on, or round
            seen << help->CaretPosition();
        }
        QVERIFY2(seen.size() > 3 && seen.back() == first, "F3 goes round the matches and back to the first");
        QTest::keyClick(help, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(help->CaretPosition(), seen[seen.size() - 2]);
        QVERIFY(!help->Find(QStringLiteral("no page holds this text")));
    }

    // F1 opens the reference at the command under the caret, or the command of the caret's line.
    void f1OpensTheReferenceAtTheCommand() {
        struct Row {
            QString line;
            int caret;
            QString heading;
        };
        const Row rows[] = {
            {QStringLiteral("  MESSAGE \"Hi\""), 0, QStringLiteral("MESSAGE")},     // before the word
            {QStringLiteral("IF #A = 1 THEN GOTO x"), 17, QStringLiteral("GOTO")},  // on a later word
            {QStringLiteral("IF #A = 1 THEN GOTO x"), 4, QStringLiteral("IF")},     // on no command
            {QStringLiteral("copy \"A\" \"B\""), 4, QStringLiteral("COPY")},        // at its end
            {QStringLiteral("$A = \"x\""), 1, QStringLiteral("All commands")},      // no command at all
        };
        for (const Row& r : rows) {
            window_->Editor()->setPlainText(r.line);
            QTextCursor caret = window_->Editor()->textCursor();
            caret.setPosition(r.caret);
            window_->Editor()->setTextCursor(caret);
            QTest::keyClick(window_->Editor(), Qt::Key_F1);
            HelpWindow* help = window_->Help();
            QVERIFY(help->isVisible());
            QCOMPARE(help->CaretLine(), r.heading);
        }
    }
};

}  // namespace qv

// Supplies main with a QApplication and runs the class's tests. The moc output is included below
// because a Q_OBJECT class defined in a source file needs its meta-object code in the same file.
QTEST_MAIN(qv::EditorGuiTest)
#include "editor_gui_test.moc"
