// The Insert menu's template table: every sub-menu with its items in order and its columns, and
// a sample of texts whose exact form (quirks included) users rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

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
        for (const InsertTemplate& t : InsertTemplates()) {
            if (t.menu != shape.menu) continue;
            if (items == 0) first = t.item;
            last = t.item;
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
         "CommFileBox [FILENAME [string variable] | PATHNAME [string variable]] [OPEN | SAVE] [string] {string}"},
        {{InsertMenu::CommandsNToZ, "SetAttr"}, "SetAttr [string] [attribute text] {attribute text}..."},
        {{InsertMenu::CommandsNToZ, "Wait Until"}, "Wait Until [string] [what]"},
        {{InsertMenu::None, "ListBox"}, "ListBox [string variable] [string] [string] {string} {string} {...}"},
    };
    std::size_t found = 0;
    for (const InsertTemplate& t : InsertTemplates()) {
        auto it = samples.find({t.menu, t.item});
        if (it == samples.end()) continue;
        EXPECT_EQ(t.text, it->second) << t.item;
        ++found;
    }
    EXPECT_EQ(found, samples.size());
}

TEST(InsertTemplates, CommandRowsNameTheirCommandAndFitTheInsertBuffer) {
    for (const InsertTemplate& t : InsertTemplates()) {
        EXPECT_LE(std::strlen(t.text), 255u) << t.item;
        if (t.menu == InsertMenu::Keywords) {
            EXPECT_EQ(t.command, CMD_NONE) << t.item;
        } else if (std::strcmp(t.word, "LISTBOX") != 0) {
            ASSERT_NE(t.command, CMD_NONE) << t.item;
            EXPECT_STREQ(CommandByNumber(t.command)->word, t.word) << t.item;
        }
    }
}

}  // namespace
}  // namespace qv
