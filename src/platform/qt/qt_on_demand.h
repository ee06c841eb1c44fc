// QtOnDemand: the Qt application of a run that starts without one (a batch run on X11). It is
// made the first time the run needs Qt — a box or dialog of the Qt face, a window of the script's
// own shown on the screen, the clipboard — so a run that needs none never loads Qt's platform
// (its X connection, input methods, fonts, accessibility bridge). Whoever needs Qt calls Start();
// where an application exists already (the editor, the Wayland desktop, the tests) it does nothing.
#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace qv {

class QtOnDemand {
  public:
    // One at a time in a process.
    QtOnDemand();
    // The application goes last, after every object of the run that lived in it.
    ~QtOnDemand();
    QtOnDemand(const QtOnDemand&) = delete;
    QtOnDemand& operator=(const QtOnDemand&) = delete;

    // Runs just before the application is made (for the environment Qt reads).
    void SetPrepare(std::function<void()> prepare) { prepare_ = std::move(prepare); }
    // Runs once the application exists, for what waited for Qt's event loop.
    void SetStarted(std::function<void()> started) { started_ = std::move(started); }

    // Whether a Qt application exists, made here or elsewhere.
    static bool Started();
    // Makes the application on the xcb platform unless one exists.
    static void Start();

  private:
    std::function<void()> prepare_;
    std::function<void()> started_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace qv
