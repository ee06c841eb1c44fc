// ScriptHighlighter: colours the script as it is typed, line by line, from ColourLine (the
// interpreter's own command and keyword tables).
#pragma once

#include <QSyntaxHighlighter>

namespace qv {

class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    explicit ScriptHighlighter(QTextDocument* document);

  protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace qv
