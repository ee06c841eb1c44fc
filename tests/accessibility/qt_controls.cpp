// qv_qt_controls: the accessibility tests' Qt 6 program. Usage: qv_qt_controls TITLE REPORT opens
// a window titled TITLE with a menu bar, an edit field and two buttons, and appends one line to
// the file REPORT for each thing that happens to it, from its own handlers:
//   ready              the window is active with the focus on the edit field
//   activated NAME     the menu item NAME was chosen
//   focus NAME         the button or edit field NAME received the keyboard focus
// The menu bar: File (New, Open, a separator, Recent > [Last Report], Save), Edit (Copy).
// Its accessibility tree is on the bus only with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 or a screen
// reader running.
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QString reportPath;

void Say(const QString& line) {
    QFile f(reportPath);
    if (!f.open(QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "qv_qt_controls: cannot write %s\n", qPrintable(reportPath));
        return;
    }
    f.write((line + "\n").toUtf8());
}

void AddItem(QMenu* menu, const QString& label) {
    QObject::connect(menu->addAction(label), &QAction::triggered, [label] { Say("activated " + label); });
}

// Reports the focus its widget receives under the given name.
class FocusWatch : public QObject {
  public:
    FocusWatch(QWidget* widget, QString name) : QObject(widget), name_(std::move(name)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) Say("focus " + name_);
        return false;
    }

  private:
    QString name_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_qt_controls TITLE REPORT\n");
        return 2;
    }
    reportPath = QString::fromUtf8(argv[2]);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(argv[1]));
    QMenu* file = window.menuBar()->addMenu("File");
    AddItem(file, "New");
    AddItem(file, "Open");
    file->addSeparator();
    AddItem(file->addMenu("Recent"), "Last Report");
    AddItem(file, "Save");
    AddItem(window.menuBar()->addMenu("Edit"), "Copy");

    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    auto* edit = new QLineEdit("Hello from Qt", central);
    new FocusWatch(edit, "entry");
    column->addWidget(edit);
    auto* row = new QHBoxLayout;
    for (const char* name : {"OK", "Cancel"}) {
        auto* button = new QPushButton(name, central);
        new FocusWatch(button, name);
        row->addWidget(button);
    }
    column->addLayout(row);
    window.setCentralWidget(central);
    window.resize(320, 160);
    window.show();
    edit->setFocus();

    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (window.isActiveWindow() && edit->hasFocus()) {
            Say("ready");
            ready.stop();
        }
    });
    ready.start(50);
    return app.exec();
}
