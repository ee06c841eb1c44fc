// qv_test_edit: the X11 tests' program with an edit field and a menu bar, a real Qt Widgets
// window for chords typed on the X keyboard. Usage: qv_test_edit TITLE TEXT opens a window titled
// TITLE with a File menu and an edit field holding TEXT, and writes one line to standard output
// for each thing that happens to it:
//   focus TITLE         the edit field has the input focus in the active window
//   text TEXT           the edit field's text was changed by typing; TEXT is the whole of it
//   selection TEXT      the edit field's selection changed; TEXT is what is selected now
//   menu NAME           the menu NAME ("File") is shown; the program then ends
//   click N X Y         button N (1 left, 2 middle, 3 right) pressed on the edit field, at (X, Y)
//                       in the window's own pixels
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const char* what, const QString& text) {
    std::printf("%s %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

// Reports the presses on the edit field (it still gets them).
class ClickReport final : public QObject {
  public:
    explicit ClickReport(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* e = static_cast<QMouseEvent*>(event);
        const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::MiddleButton ? 2 : 3;
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(window_, e->position().toPoint());
        Say("click", QString("%1 %2 %3").arg(button).arg(at.x()).arg(at.y()));
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_test_edit TITLE TEXT\n");
        return 2;
    }
    const QString title = QString::fromUtf8(argv[1]);
    QMainWindow window;
    window.setWindowTitle(title);
    auto* edit = new QLineEdit(QString::fromUtf8(argv[2]), &window);
    window.setCentralWidget(edit);
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Open");
    QObject::connect(file, &QMenu::aboutToShow, [&] {
        Say("menu", "File");
        // Ends once the menu is on the screen, so the test sees the whole of it.
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QObject::connect(edit, &QLineEdit::textEdited, [](const QString& text) { Say("text", text); });
    QObject::connect(edit, &QLineEdit::selectionChanged, [edit] { Say("selection", edit->selectedText()); });
    QObject::connect(&app, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now == edit && window.isActiveWindow()) Say("focus", title);
    });
    ClickReport clicks(&window);
    edit->installEventFilter(&clicks);
    window.resize(300, 120);
    window.show();
    edit->setFocus();
    return app.exec();
}
