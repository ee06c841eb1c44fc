// The Insert menu: every sub-menu with its items in order and its columns, a sample of texts whose
// exact form (quirks included) users rely on, the ids, and each item's text agreeing with the word
// it stands for and with what docs/commands.md shows for it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/command_table.h"
#include "dos/ansi_case.h"
#include "shell/insert_templates.h"

namespace qv {
namespace {

struct MenuShape {
    InsertMenu menu;
    int items;
    int columns;
    const char* first;
    const char* last;
};

TEST(InsertTemplates, EachSubMenuHasItsItemsInOrderAndItsColumns) {
    const MenuShape shapes[] = {{InsertMenu::CommandsAToM, 61, 4, "Activate", "Move"},
                                {InsertMenu::CommandsNToZ, 36, 3, "NetConnect", "WriteTo"},
                                {InsertMenu::Keywords, 45, 2, "ActiveChild", "YPos"},
                                {InsertMenu::None, 8, 1, "Decrypt", "SetExec"}};
    for (const MenuShape& shape : shapes) {
        int items = 0;
        int columns = 1;
        std::string first;
        std::string last;
        for (const InsertItem& t : InsertItems()) {
            if (t.menu != shape.menu) continue;
            if (items == 0) first = t.label;
            last = t.label;
            ++items;
            if (t.newColumn) ++columns;
        }
        EXPECT_EQ(items, shape.items) << shape.first;
        EXPECT_EQ(columns, shape.columns) << shape.first;
        EXPECT_EQ(first, shape.first);
        EXPECT_EQ(last, shape.last);
    }
    EXPECT_STREQ(InsertMenuCaption(InsertMenu::CommandsAToM), "&Command (A-M)");
    EXPECT_STREQ(InsertMenuCaption(InsertMenu::CommandsNToZ), "Command (N-&Z)");
    EXPECT_STREQ(InsertMenuCaption(InsertMenu::Keywords), "&Keyword");
}

TEST(InsertTemplates, SampleTextsAreKeptExactly) {
    // (sub-menu, item) -> text
    const std::map<std::pair<InsertMenu, std::string>, std::string> samples = {
        {{InsertMenu::CommandsNToZ, "Query"}, "Query [variable] [string] {string} {options}"},
        {{InsertMenu::Keywords, "Time"}, "Time"},
        {{InsertMenu::CommandsAToM, "Left"}, "Left"},
        {{InsertMenu::Keywords, "Left"}, "Left [string] [integer]"},
        {{InsertMenu::CommandsAToM, "GetDesktop"}, ""},
        {{InsertMenu::CommandsAToM, "GetClipboard"}, "GetClipboard [integer] {intger}"},
        {{InsertMenu::CommandsAToM, "Mouse"}, "Mouse {MOVE [integer] [integer]} -or- {[button] [what]}"},
        {{InsertMenu::CommandsAToM, "CommFileBox"},
         "CommFileBox [FILENAME [string variable] | PATHNAME [string variable]] [OPEN | SAVE] [string] "
         "{string}"},
        {{InsertMenu::CommandsNToZ, "SetAttr"}, "SetAttr [string] [attribute text] {attribute text}..."},
        {{InsertMenu::CommandsNToZ, "Wait Until"}, "Wait Until [string] [what]"},
        {{InsertMenu::None, "ListBox"},
         "ListBox [string variable] [string] [string] {string} {string} {...}"},
    };
    std::size_t found = 0;
    for (const InsertItem& t : InsertItems()) {
        auto it = samples.find({t.menu, t.label});
        if (it == samples.end()) continue;
        EXPECT_EQ(InsertItemText(t), it->second) << t.label;
        ++found;
    }
    EXPECT_EQ(found, samples.size());
}

TEST(InsertTemplates, IdsGiveTheirItemsTextAndOtherIdsNothing) {
    std::set<int> ids;
    for (const InsertItem& t : InsertItems()) {
        EXPECT_TRUE(ids.insert(t.id).second) << "id " << t.id << " twice";
        EXPECT_EQ(InsertTemplateText(t.id), InsertItemText(t)) << t.id;
    }
    const std::pair<int, std::string> cases[] = {
        {242, "Move [integer] [integer]"},
        {272, "Wait Until [string] [what]"},
        {269, "Wait {integer}"},
        {401, "Day"},
        {507, "Left [string] [integer]"},
        {214, "Decrypt [string]"},
        {234, "ListBox [string variable] [string] [string] {string} {string} {...}"},
        {282, ""},  // GetDesktop's item
        {200, ""},
        {217, ""},
        {310, ""},
        {599, ""},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(InsertTemplateText(id), text) << id;
}

// An item that points at the wrong row, keyword or form shows here: its text must begin with the
// item's own text, and a command's item must stand for the command of that word.
TEST(InsertTemplates, EachItemInsertsTheWordItNamesAndFitsTheInsertBuffer) {
    for (const InsertItem& t : InsertItems()) {
        const std::string_view text = InsertItemText(t);
        EXPECT_LE(text.size(), 255u) << t.label;
        if (t.id == 282) continue;  // GetDesktop inserts nothing
        const std::string label = t.label;
        EXPECT_EQ(text.substr(0, label.size()), label) << t.label;
        if (t.source != TemplateSource::Command) continue;
        const std::string word = label.substr(0, label.find(' '));
        EXPECT_TRUE(AnsiEqualIgnoringCase(CommandByNumber(t.command)->word, word)) << t.label;
    }
}

std::string CommandsMarkdown() {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/docs/commands.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// docs/commands.md is kept equal to the command reference by its own test; this one keeps every
// command item's text in its command's section there, so the menu and the user's reference agree.
TEST(InsertTemplates, EachCommandItemsTextStandsInItsCommandsSectionOfTheReference) {
    const std::string docs = CommandsMarkdown();
    ASSERT_FALSE(docs.empty()) << "docs/commands.md not found";
    for (const InsertItem& t : InsertItems()) {
        if (t.source != TemplateSource::Command) continue;
        const std::string heading = std::string("\n### ") + CommandByNumber(t.command)->word + "\n";
        const std::size_t start = docs.find(heading);
        ASSERT_NE(start, std::string::npos) << t.label;
        const std::string section = docs.substr(start, docs.find("\n### ", start + 1) - start);
        const std::string_view text = InsertItemText(t);
        const std::string shown =
            text.empty() ? std::string("its item inserts nothing") : "`" + std::string(text) + "`";
        const std::size_t line = section.find("\n- **Insert menu:** ");
        ASSERT_NE(line, std::string::npos) << t.label;
        const std::string menuLine = section.substr(line, section.find('\n', line + 1) - line);
        EXPECT_NE(menuLine.find(shown), std::string::npos) << t.label << ": " << menuLine;
    }
}

}  // namespace
}  // namespace qv
