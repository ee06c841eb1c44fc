// The help window (see help_window.h). The guides are compiled in, so help works wherever the
// program is copied.
#include "shell/qt/help_window.h"

#include <QFile>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// A static library's resources are registered only when asked for by name.
static void RegisterHelpDocs() {
    // The macro has to be used outside any namespace, which is why this function stands before qv
    // opens.
    Q_INIT_RESOURCE(help_docs);
}

namespace qv {

namespace {

const char* const kHowToUse =
    "# How to use Help\n\n"
    "The **Language** page describes scripts: lines, variables, expressions and keywords. "
    "The **Commands** page lists every command with its arguments, the **Editor** page this "
    "editor itself.\n\n"
    "Use the scroll bars or the keyboard to move through a page. The editor's "
    "Insert menu pastes a command's syntax into your script.\n";

// Tabs count from 0, so the page added fourth is 3. Change this whenever the order of the addTab
// calls changes.
constexpr int kHowToUsePage = 3;

// The browser is returned without a parent; addTab then gives it to the tab widget. A resource
// that can't be opened still yields a page, so the tab numbers stay the same.
QTextBrowser* Page(const QString& resource, const QString& missing) {
    auto* browser = new QTextBrowser;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        browser->setMarkdown(QString::fromUtf8(file.readAll()));
    else
        browser->setMarkdown(missing);
    return browser;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)) {
    // Must come before the first Page call, or the guides would not open and their tabs would show
    // the fallback texts.
    RegisterHelpDocs();
    setWindowTitle(QStringLiteral("Quorvale Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    tabs_->addTab(Page(QStringLiteral(":/docs/language.md"),
                       QStringLiteral("The language guide is not part of this build.")),
                  QStringLiteral("Language"));
    tabs_->addTab(Page(QStringLiteral(":/docs/commands.md"),
                       QStringLiteral("The command reference is not part of this build.")),
                  QStringLiteral("Commands"));
    tabs_->addTab(Page(QStringLiteral(":/docs/editor.md"),
                       QStringLiteral("The editor's guide is not part of this build.")),
                  QStringLiteral("Editor"));
    auto* how = new QTextBrowser;
    how->setMarkdown(QString::fromUtf8(kHowToUse));
    tabs_->addTab(how, QStringLiteral("How to use Help"));
    resize(720, 560);
}

void HelpWindow::ShowIndex() {
    // Page 0 is the language guide. raise() matters when the window is already open behind
    // another, where show() changes nothing.
    tabs_->setCurrentIndex(0);
    show();
    raise();
}

void HelpWindow::ShowHowToUse() {
    tabs_->setCurrentIndex(kHowToUsePage);
    show();
    raise();
}

QString HelpWindow::PageText(int page) const {
    // An index without a tab gives a null widget, and the cast passes null on, so the result is an
    // empty text. Otherwise it is the rendered text, without the Markdown marks.
    auto* browser = qobject_cast<QTextBrowser*>(tabs_->widget(page));
    return browser ? browser->toPlainText() : QString();
}

}  // namespace qv
