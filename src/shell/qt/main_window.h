// The editor's main window: the script edit control, the File, Edit, Insert and Help menus with
// their shortcuts, a status bar (line and column, the unsaved mark, the desktop runs use) and the
// panel of the last run's failure reports. It is the Qt view of EditorCommands, which holds every
// rule; this class only wires menus, signals and the close button to it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/window_picker.h"
#include "shell/editor_commands.h"
#include "shell/editor_view.h"
#include "shell/script_findings.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace qv {

class ScriptEdit;
class SessionEndRequest;
class HelpWindow;
class FindDialog;
class ReportPanel;
class ScriptHighlighter;

struct MainWindowServices {
    MessageBoxes& boxes;
    Dialogs* dialogs;
    ScriptStore& store;
    ScriptRunner* runner;
    Context& ctx;
    RecentFiles* recent = nullptr;      // none: File lists no recent scripts
    std::string desktopName;            // the desktop the editor's runs use, for the status bar
    FindingsSource findings;            // none: nothing is underlined
    WindowTitlePicker pickWindowTitle;  // none: Insert > Window Title... says it cannot pick
};

class MainWindow : public QMainWindow, public EditorView {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorCommands& Commands() { return commands_; }
    ScriptEdit* Editor() const { return edit_; }
    HelpWindow* Help();
    FindDialog* Find() const { return find_; }
    ReportPanel* Reports() const { return reports_; }
    // The status bar's fields: line and column, the unsaved mark, the run, the desktop.
    QString StatusText() const;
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
    void SetRunning(bool running) override;
    void ShowReports(const std::vector<RunReport>& reports) override;
    void Close() override { close(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* AddCommand(QMenu* menu, const QString& text, std::function<void()> command,
                        const QKeySequence& shortcut = {});
    QAction* OnTriggered(QAction* action, std::function<void()> command);
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildInsertMenu();
    // Insert > Window Title...: the title of a window the user clicks (window_title_pick.cpp).
    void InsertWindowTitle();
    void BuildHelpMenu();
    void UpdateEditMenu();
    void UpdateRecentFiles();
    void BuildStatusBar();
    void UpdateStatus();
    bool AllowInsertion(const QString& text);
    bool AllowReplacement(const QString& text, int replaced);
    void UpdateFindings();
    void ShowAbout();
    void WatchSessionEnd();

    ScriptEdit* edit_;
    MessageBoxes& boxes_;
    EditorCommands commands_;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* run_ = nullptr;
    QAction* exit_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QList<QAction*> recentItems_;
    QPointer<HelpWindow> help_;
    FindDialog* find_;
    ReportPanel* reports_;
    ScriptHighlighter* highlighter_;
    QLabel* position_ = nullptr;
    QLabel* unsaved_ = nullptr;
    QLabel* running_ = nullptr;
    QLabel* desktop_ = nullptr;
    std::string desktopName_;
    FindingsSource findings_;
    WindowTitlePicker pickWindowTitle_;
    QTimer* check_;  // a moment after the last change, the findings are asked for again
    bool settingText_ = false;
};

}  // namespace qv
