// docs/commands.md: the general sections, an index of all commands, then one section per command
// in alphabetical order, each made from its row of the command reference table. The page is the
// user's: it names no source file and no command number. After changing the table, run
// build/tools/command_docs/qv_gen_command_docs > docs/commands.md (the test
// docs/commands_md_is_generated fails while the two differ).
#include "command_docs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "command_docs_sections.h"
#include "command_reference.h"
#include "core/command_facts.h"
#include "core/command_table.h"
#include "shell/command_templates.h"
#include "state/status.h"

namespace qv {

namespace {

// The looked-up row is dereferenced untested, so number must be one the command table holds:
// callers pass 1 to kCommandCount, or a sameAs already known not to be CMD_NONE.
const char* WordOf(int number) {
    return CommandByNumber(number)->word;
}

// Markdown renderers commonly make a heading's id by lowering its case, so this has to follow the
// "### WORD" heading that CommandSection writes: COPY is reached as #copy.
std::string Anchor(int number) {
    std::string a = WordOf(number);
    // The lambda takes unsigned char because std::tolower is undefined for a negative char.
    std::transform(a.begin(), a.end(), a.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a;
}

std::string Link(int number) {
    return std::string("[") + WordOf(number) + "](#" + Anchor(number) + ")";
}

// Prose goes into Markdown as it is, except the characters Markdown would take as markup.
std::string Prose(std::string_view text, bool inTable = false) {
    std::string out;
    bool inCode = false;
    for (char c : text) {
        // The state flips before the escape test, and a backquote is itself never escaped. Inside
        // a code span a backslash would be shown as text, so `A_B` stays as it is while A_B
        // outside one becomes A\_B.
        if (c == '`') inCode = !inCode;
        if (!inCode && (c == '*' || c == '_' || (inTable && c == '|'))) out += '\\';
        out += c;
    }
    return out;
}

// The first sentence, for the index.
std::string_view FirstSentence(std::string_view text) {
    // A full stop counts only with a space after it, so one inside *.TMP ends nothing. In "Copies
    // files. More." the match is at 12 and 13 characters are kept, the full stop included. The
    // result is a view into the caller's text and must not outlive it.
    const std::size_t end = text.find(". ");
    return end == std::string_view::npos ? text : text.substr(0, end + 1);
}

const char* StateWord(CommandAvailability a) {
    // There is no default, so a compiler can warn when an enumerator is added without a word; the
    // return below serves values outside the cases.
    switch (a) {
        case CommandAvailability::Available:
            return "yes";
        case CommandAvailability::NotYet:
            return "not yet";
        case CommandAvailability::NeverUsable:
            return "never";
        case CommandAvailability::NeverMatched:
            return "not a command";
    }
    return "";
}

std::vector<int> NumbersByWord() {
    std::vector<int> numbers;
    for (int n = 1; n <= kCommandCount; ++n) numbers.push_back(n);
    // The words are compared as string_view, by their characters; comparing the const char* values
    // themselves would order them by address.
    std::sort(numbers.begin(), numbers.end(),
              [](int a, int b) { return std::string_view(WordOf(a)) < std::string_view(WordOf(b)); });
    return numbers;
}

std::string Index(const std::vector<int>& numbers) {
    std::string out =
        "## All commands\n"
        "\n"
        "| Command | Available | What it does |\n"
        "|---|---|---|\n";
    for (int n : numbers) {
        const CommandFacts& facts = *CommandFactsOf(n);
        // For a word that is another name, the row describing it may be a different one, so the
        // summary is taken through DescribingReference.
        const CommandReference& described = DescribingReference(*CommandReferenceOf(n));
        const std::string what = facts.sameAs != CMD_NONE
                                     ? std::string("Another name for ") + Link(facts.sameAs) + "."
                                     : Prose(FirstSentence(described.summary), true);
        out += "| " + Link(n) + " | " + StateWord(facts.availability) + " | " + what + " |\n";
    }
    return out;
}

// One line per form of the syntax, each with the word before it.
std::string SyntaxBlock(int number, const char* syntax) {
    std::string out;
    std::string_view rest(syntax);
    // The text is cut at each line end, and the last form is the one with none after it. An empty
    // syntax still gives one line, the bare word. The four spaces make a Markdown code block,
    // which is why the forms are not passed through Prose.
    for (;;) {
        const std::size_t end = rest.find('\n');
        const std::string_view form = rest.substr(0, end);
        out += std::string("    ") + WordOf(number) + (form.empty() ? "" : " ") + std::string(form) + "\n";
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return out;
}

// Each note ends with a blank line so that the indented syntax block after it starts a paragraph
// of its own; without it Markdown would run the two together.
std::string StateNote(CommandAvailability a) {
    switch (a) {
        case CommandAvailability::Available:
            return "";
        case CommandAvailability::NotYet:
            return "**Not available yet:** until it is built it fails with 103; below is how it will "
                   "work.\n\n";
        case CommandAvailability::NeverUsable:
            return "**Never usable.**\n\n";
        case CommandAvailability::NeverMatched:
            return "**Not a command.**\n\n";
    }
    return "";
}

std::string FailureList(const CommandReference& ref) {
    // A zero status ends the list, so a zero in the first place means the command has no failures
    // of its own.
    if (ref.failures[0].status == 0) return "- **Fails:** never, beyond Ctrl+Break.\n";
    std::string out = "- **Fails with:**\n";
    for (const CommandFailure& f : ref.failures) {
        if (f.status == 0) break;
        // A status may have no message, and building a std::string from a null pointer is
        // undefined, hence the test in the line below.
        const char* message = StatusMessage(f.status);
        out += "  - " + std::to_string(f.status) + " " +
               (message ? "\"" + std::string(message) + "\"" : std::string("(no message)")) + ": " +
               Prose(f.when) + "\n";
    }
    return out;
}

// The other words that are names for this command.
std::string OtherNames(int number) {
    std::string names;
    // The table stores only the link from the other name to its command, so the way back is found
    // by scanning all numbers. The names come out in number order, not alphabetically.
    for (int n = 1; n <= kCommandCount; ++n)
        if (CommandFactsOf(n)->sameAs == number) names += (names.empty() ? "" : ", ") + Link(n);
    return names.empty() ? "" : "Also written " + names + ".\n\n";
}

// What the editor's Insert menu puts into the script for the word, each template verbatim.
std::string InsertMenuLine(int number) {
    const char* templates = CommandTemplatesOf(number);
    // Null and empty differ: null leaves the whole line out, while an empty text is an item that
    // inserts nothing and is reported as such.
    if (templates == nullptr) return "";
    std::string_view rest(templates);
    if (rest.empty()) return "- **Insert menu:** its item inserts nothing.\n";
    std::string out = "- **Insert menu:** ";
    for (;;) {
        const std::size_t end = rest.find('\n');
        out += "`" + std::string(rest.substr(0, end)) + "`";
        if (end == std::string_view::npos) break;
        out += ", ";
        rest.remove_prefix(end + 1);
    }
    return out + "\n";
}

std::string CommandSection(int number) {
    const CommandReference& ref = *CommandReferenceOf(number);
    // ref is the word's own row and d the one that describes it. Another name borrows syntax from
    // its command but keeps its own word, Insert menu line and example.
    const CommandReference& d = DescribingReference(ref);
    const CommandFacts& facts = *CommandFactsOf(number);
    std::string out = std::string("### ") + WordOf(number) + "\n\n" + StateNote(facts.availability);
    out += SyntaxBlock(number, DescribingFacts(facts).syntax) + "\n";
    if (facts.sameAs != CMD_NONE) {
        out += std::string("Another name for ") + Link(facts.sameAs) +
               ": the same arguments, results and failures.\n\n";
    } else {
        out += Prose(d.summary) + "\n\n" + OtherNames(number);
        // These three texts are optional, and a null one drops its bullet.
        if (d.arguments) out += "- **Arguments:** " + Prose(d.arguments) + "\n";
        if (d.sets) out += "- **Sets:** " + Prose(d.sets) + "\n";
        if (d.desktops) out += "- **Desktops:** " + Prose(d.desktops) + "\n";
        out += FailureList(d);
    }
    out += InsertMenuLine(number);
    out += std::string("- **Example:** `") + ref.example + "`\n";
    out += "\n";
    return out;
}

}  // namespace

std::string CommandDocsMarkdown() {
    // Sorted once and used for both the index and the sections, so the two keep the same order.
    const std::vector<int> numbers = NumbersByWord();
    std::string out = DocsIntroduction() + "\n" + Index(numbers) + "\n" + ErrvalTable() + "\n" +
                      WaitUnitsSection() + "\n" + AnswersSection() + "\n" + ScriptFilesSection() +
                      "\n## The commands\n\n";
    for (int n : numbers) out += CommandSection(n);
    // Each section ends with a blank line to part it from the next; after the last one that would
    // leave two line ends.
    out.pop_back();  // one line end at the end of the file
    return out;
}

}  // namespace qv
