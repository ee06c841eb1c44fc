// The editor's main window: one script edit control filling it, and the File, Edit, Insert and
// Help menus. It is the Qt view of EditorCommands, which holds every rule; this class only wires
// menus, signals and the close button to it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "shell/editor_commands.h"
#include "shell/editor_view.h"

class QAction;
class QMenu;

namespace qv {

class ScriptEdit;
class SessionEndRequest;
class HelpWindow;

struct MainWindowServices {
    MessageBoxes& boxes;
    Dialogs* dialogs;
    ScriptStore& store;
    ScriptRunner* runner;
    Context& ctx;
};

class MainWindow : public QMainWindow, public EditorView {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorCommands& Commands() { return commands_; }
    ScriptEdit* Editor() const { return edit_; }
    HelpWindow* Help();
    // The session manager asks whether the desktop session may end (EditorCommands::MayEndSession):
    // the end is cancelled when refused, and a refusal made without asking the user is said on
    // standard error.
    void AnswerSessionEnd(SessionEndRequest& request);

    // EditorView
    std::string Text() const override;
    void SetText(std::string_view ansi) override;
    Selection GetSelection() const override;
    void ReplaceSelection(std::string_view ansi) override;
    void SetCaret(std::size_t offset) override;
    void SetTitle(std::string_view title) override;
    bool ClipboardHasText() const override;
    void SetShown(bool shown) override;
    void Close() override { close(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* AddCommand(QMenu* menu, const QString& text, std::function<void()> command);
    QAction* OnTriggered(QAction* action, std::function<void()> command);
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildInsertMenu();
    void BuildHelpMenu();
    void UpdateEditMenu();
    bool AllowInsertion(const QString& text);
    void ShowAbout();
    void WatchSessionEnd();

    ScriptEdit* edit_;
    MessageBoxes& boxes_;
    EditorCommands commands_;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QPointer<HelpWindow> help_;
    bool settingText_ = false;
};

}  // namespace qv
