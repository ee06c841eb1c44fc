// The help window (see help_window.h). The guides are compiled in, so help works wherever the
// program is copied. Each heading gets the anchor its link in the guides names (the heading's
// words in lower case joined by hyphens, as Markdown renderers name them), so a link from one
// page to a heading of another lands on that heading.
#include "shell/qt/help_window.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

// A static library's resources are registered only when asked for by name.
static void RegisterHelpDocs() {
    // Q_INIT_RESOURCE declares a function at global scope and does not work inside a namespace, so
    // this wrapper stands outside qv.
    Q_INIT_RESOURCE(help_docs);
}

namespace qv {

namespace {

// This page is a literal and not a resource, so it does not depend on a file being found. It names
// the shortcuts set up in the HelpWindow constructor and must change along with them.
const char* const kHowToUse =
    "# How to use Help\n\n"
    "The **Tutorial** walks through a first script and the everyday tasks. The **Language** page "
    "describes scripts: lines, variables, expressions and keywords. The **Commands** page lists every "
    "command with its arguments, the **Editor** page this editor itself; **Scenarios** and "
    "**Transcripts** describe testing a script without a desktop.\n\n"
    "Click a link to go to the page and heading it names. Ctrl+F opens the find bar at the bottom: "
    "type a word and press Enter; F3 finds the next match and Shift+F3 the previous one, Escape "
    "closes the bar.\n\n"
    "In the editor, F1 opens the Commands page at the command under the caret. The editor's Insert "
    "menu pastes a command's syntax into your script.\n";

// The bundled guides, in the order of their tabs; How to use Help follows them.
struct Guide {
    // The file name serves twice: GuideText opens it under :/docs, and GuideOf compares the file
    // name of a link with it.
    const char* file;
    const char* tab;
};
// An entry's place here is its page number everywhere: the constructor adds the tabs in this order
// and GuideOf returns the index. ShowIndex opens page 0, so the first entry is what the Index
// command shows.
constexpr Guide kGuides[] = {
    {"tutorial.md", "Tutorial"}, {"language.md", "Language"},  {"commands.md", "Commands"},
    {"editor.md", "Editor"},     {"scenario.md", "Scenarios"}, {"transcript.md", "Transcripts"},
};
constexpr int kGuideCount = static_cast<int>(std::size(kGuides));
// The six guides take pages 0 to 5, so this page is 6. That holds because the constructor adds its
// tab right after the guides.
constexpr int kHowToUsePage = kGuideCount;

// A heading's anchor: its words in lower case joined by hyphens, punctuation left out.
QString Slug(const QString& heading) {
    // Spaces are not merged: "Find & Replace" becomes "find--replace", because the ampersand is
    // dropped and the space on either side of it gives a hyphen.
    QString slug;
    for (QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == u'_' || c == u'-')
            slug += c;
        else if (c == u' ')
            slug += u'-';
    }
    return slug;
}

void AnchorHeadings(QTextDocument* doc) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // Level 0 is ordinary text, which gets no anchor.
        if (b.blockFormat().headingLevel() == 0) continue;
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({Slug(b.text())});
        // Merging adds the anchor to the formats the heading already has; setting the format would
        // wipe out its size and weight.
        c.mergeCharFormat(anchor);
    }
}

// Compares slugs made afresh from the headings, by the same rule AnchorHeadings used for the
// names. When two headings have the same words, the first one is returned.
QTextBlock HeadingBlock(const QTextDocument* doc, const QString& anchor) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 && Slug(b.text()) == anchor) return b;
    return {};
}

QTextBrowser* NewPage(const QString& markdown) {
    auto* browser = new QTextBrowser;
    // The browser must not follow links itself. It still emits anchorClicked, and Follow decides
    // where the link goes.
    browser->setOpenLinks(false);
    browser->setSearchPaths({QStringLiteral(":/docs")});
    browser->document()->setBaseUrl(QUrl(QStringLiteral("qrc:/docs/")));
    browser->setMarkdown(markdown);
    // This has to come after setMarkdown, which replaces the document's content and with it any
    // anchors set before.
    AnchorHeadings(browser->document());
    return browser;
}

// A guide that cannot be opened still yields a page with a notice, so the number of tabs and the
// page numbers stay as kGuides has them.
QString GuideText(const Guide& guide) {
    QFile file(QStringLiteral(":/docs/") + QString::fromLatin1(guide.file));
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    return QStringLiteral("The page %1 is not part of this build.").arg(QString::fromLatin1(guide.file));
}

// Only the last part of the path counts, so "commands.md" and "../docs/commands.md" both give page
// 2. The comparison heeds case; a name that is not in the table gives -1.
int GuideOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i < kGuideCount; ++i)
        if (name == QLatin1String(kGuides[i].file)) return i;
    return -1;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      findBar_(new QWidget(this)),
      findText_(new QLineEdit(findBar_)),
      findState_(new QLabel(findBar_)) {
    // This must run before GuideText opens the first resource file below.
    RegisterHelpDocs();
    setWindowTitle(QStringLiteral("Quorvale Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    for (const Guide& guide : kGuides)
        tabs_->addTab(NewPage(GuideText(guide)), QString::fromLatin1(guide.tab));
    tabs_->addTab(NewPage(QString::fromUtf8(kHowToUse)), QStringLiteral("How to use Help"));
    // The loop runs once the last tab is added, so links on the How to use Help page are followed
    // as well.
    for (int i = 0; i < tabs_->count(); ++i)
        connect(Browser(i), &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { Follow(link); });

    auto* bar = new QHBoxLayout(findBar_);
    bar->setContentsMargins(6, 2, 6, 4);
    bar->addWidget(new QLabel(QStringLiteral("Find:"), findBar_));
    bar->addWidget(findText_, 1);
    bar->addWidget(findState_);
    layout->addWidget(findBar_);
    findBar_->hide();
    connect(findText_, &QLineEdit::returnPressed, this, [this] { FindAgain(false); });

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &HelpWindow::OpenFindBar);
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, [this] { FindAgain(false); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, [this] { FindAgain(true); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), findBar_);
    // Escape closes the bar only while the focus is inside it, not while the page has the focus.
    close->setContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, this, [this] {
        findBar_->hide();
        Browser(CurrentPage())->setFocus();
    });
    resize(760, 580);
}

QTextBrowser* HelpWindow::Browser(int page) const {
    // The tab widget returns null for a page number out of range and the cast passes that on;
    // PageText relies on it.
    return qobject_cast<QTextBrowser*>(tabs_->widget(page));
}

int HelpWindow::PageCount() const {
    return tabs_->count();
}

int HelpWindow::CurrentPage() const {
    return tabs_->currentIndex();
}

void HelpWindow::ShowIndex() {
    ShowAt(0, QString());
}

void HelpWindow::ShowHowToUse() {
    ShowAt(kHowToUsePage, QString());
}

void HelpWindow::ShowCommand(const QString& word) {
    const int commands = GuideOf(QStringLiteral("commands.md"));
    // The first ShowAt does the work for a known command, and the second runs only for an empty
    // word or a missing heading. The word is lowered because anchors are in lower case.
    if (word.isEmpty() || !ShowAt(commands, word.toLower())) ShowAt(commands, QStringLiteral("all-commands"));
}

// Shows the page with the caret (where finding starts) on the heading of the anchor, scrolled to
// it; at the page's start for no anchor. False, with the page shown at its start, when the page
// has no such heading.
bool HelpWindow::ShowAt(int page, const QString& anchor) {
    tabs_->setCurrentIndex(page);
    show();
    raise();
    activateWindow();
    QTextBrowser* browser = Browser(page);
    // scrollToAnchor does not say whether it found anything, so the heading is looked up first.
    // The block also gives the position for the caret.
    const QTextBlock heading = anchor.isEmpty() ? QTextBlock() : HeadingBlock(browser->document(), anchor);
    QTextCursor caret(browser->document());
    if (heading.isValid()) caret.setPosition(heading.position());
    browser->setTextCursor(caret);
    // Scrolling comes after the caret is set, so that this step settles what part of the page is
    // in view.
    if (heading.isValid())
        browser->scrollToAnchor(anchor);
    else
        browser->verticalScrollBar()->setValue(0);
    return anchor.isEmpty() || heading.isValid();
}

bool HelpWindow::Follow(const QUrl& link) {
    const QString scheme = link.scheme();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return QDesktopServices::openUrl(link);
    // A link such as "#strings" has no path and means the shown page; "language.md#strings" goes
    // to page 1. A path that names no guide gives -1 and the page stays as it is.
    const int page = link.path().isEmpty() ? CurrentPage() : GuideOf(link.path());
    if (page < 0) return false;
    return ShowAt(page, link.fragment());
}

QList<QUrl> HelpWindow::Links(int page) const {
    QList<QUrl> links;
    for (QTextBlock b = Browser(page)->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Headings carry an anchor name from AnchorHeadings but no target, so the empty href
            // leaves them out.
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            const QUrl link(format.anchorHref());
            // A link whose words differ in format, say partly bold, comes as several fragments
            // with one target. Dropping a repeat of the last link counts it once.
            if (links.isEmpty() || links.back() != link) links << link;
        }
    }
    return links;
}

bool HelpWindow::Find(const QString& text, bool backward) {
    if (text.isEmpty()) return false;
    QTextBrowser* browser = Browser(CurrentPage());
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser->find(text, flags)) return true;
    QTextCursor wrap(browser->document());
    // A new cursor stands at the start, which is right for going forward; a backward search has to
    // wrap to the end.
    if (backward) wrap.movePosition(QTextCursor::End);
    browser->setTextCursor(wrap);
    return browser->find(text, flags);
}

void HelpWindow::OpenFindBar() {
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

void HelpWindow::FindAgain(bool backward) {
    // F3 works with the bar closed as long as it holds a text; without one it opens the bar to ask
    // for it.
    if (findText_->text().isEmpty()) return OpenFindBar();
    const bool found = Find(findText_->text(), backward);
    findState_->setText(found ? QString() : QStringLiteral("Not found"));
}

QString HelpWindow::PageText(int page) const {
    QTextBrowser* browser = Browser(page);
    return browser ? browser->toPlainText() : QString();
}

QString HelpWindow::CaretLine() const {
    return Browser(CurrentPage())->textCursor().block().text();
}

int HelpWindow::CaretPosition() const {
    return Browser(CurrentPage())->textCursor().position();
}

}  // namespace qv
