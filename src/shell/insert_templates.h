// The editor's Insert menu: its three sub-menus with their items in menu order, each item's
// command id and whether it starts a new column, and the ids that insert a template without a
// menu item. The texts are not held here: a command's template is a column of its row in the
// command reference (which also feeds docs/commands.md), a keyword's a column of its keyword
// table, and an item only names the word (and which of its templates) it inserts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/command_table.h"

namespace qv {

// The ids the main window hands to Insert; one without an item inserts the empty text.
constexpr int kFirstTemplateId = 200;
constexpr int kLastTemplateId = 599;

enum class InsertMenu : unsigned char { CommandsAToM, CommandsNToZ, Keywords, None };

// The table that holds an item's template.
enum class TemplateSource : unsigned char { Command, IntKeyword, StringKeyword, OtherWord };

struct InsertItem {
    std::int16_t id;    // the command id the item sends
    InsertMenu menu;    // InsertMenu::None: an id with a template but no menu item
    const char* label;  // the item's text; a keyword's or other word's name, case aside
    TemplateSource source;
    CommandId command;  // TemplateSource::Command: whose reference row holds the template
    std::uint8_t form;  // which of that row's templates (one per line)
    bool newColumn;     // the item starts a new column of its sub-menu
};

std::span<const InsertItem> InsertItems();

// The text choosing the item inserts, from the table that holds it ("" for one that inserts nothing).
std::string_view InsertItemText(const InsertItem& item);

// The text an id inserts: its item's, or "" for an id without one.
std::string_view InsertTemplateText(int id);

// The sub-menu's caption, with its mnemonic ("&Command (A-M)"); empty for InsertMenu::None.
const char* InsertMenuCaption(InsertMenu menu);

}  // namespace qv
