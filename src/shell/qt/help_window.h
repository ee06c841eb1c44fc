// The help window: the bundled guides (a tutorial, the language, the command reference, the
// editor, scenarios and transcripts) and a page on using the help itself, in text browsers. It
// stands where a help engine would be. A link to another bundled page opens that page at its
// heading; a link to the web goes to the desktop's browser. Ctrl+F opens the find bar, F3 and
// Shift+F3 find the next and the previous match.
#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

namespace qv {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowIndex();
    void ShowHowToUse();
    // The command reference at the command word (case ignored); at its index when the word is no
    // command.
    void ShowCommand(const QString& word);

    // Shows the page with its caret on the heading of the anchor (at its start for none); false,
    // with the page at its start, when it has no such heading.
    bool ShowAt(int page, const QString& anchor);
    // Follows a link of a page as a click does; false when it leads to no bundled page or heading.
    bool Follow(const QUrl& link);
    // The links of a page, in the order they stand.
    QList<QUrl> Links(int page) const;
    // Looks for the text from the caret of the shown page on (or back), wrapping round once; false
    // when the page does not hold it.
    bool Find(const QString& text, bool backward = false);

    int PageCount() const;
    int CurrentPage() const;
    // The page's text, for checking what a page shows.
    QString PageText(int page) const;
    // The line of the shown page where its caret stands: a followed link puts it on its heading,
    // finding on the match.
    QString CaretLine() const;
    int CaretPosition() const;

  private:
    QTextBrowser* Browser(int page) const;
    void OpenFindBar();
    void FindAgain(bool backward);

    QTabWidget* tabs_;
    QWidget* findBar_;
    QLineEdit* findText_;
    QLabel* findState_;
};

}  // namespace qv
