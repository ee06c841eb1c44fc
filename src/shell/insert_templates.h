// The Insert menu's templates: one row per template, in menu order, with the sub-menu it sits
// in, its menu text, the text it inserts (kept exactly as users know it, misspellings included),
// the command it stands for (CMD_NONE for keywords and for words outside the command table) and
// its word. Rows of InsertMenu::None have a template but no menu item.
#pragma once

#include <cstddef>
#include <span>

#include "core/command_table.h"

namespace qv {

enum class InsertMenu : unsigned char { CommandsAToM, CommandsNToZ, Keywords, None };

struct InsertTemplate {
    InsertMenu menu;
    const char* item;
    const char* text;
    CommandId command;
    const char* word;
    bool newColumn;  // the item starts a new column of its sub-menu
};

std::span<const InsertTemplate> InsertTemplates();

// The sub-menu's caption, with its mnemonic ("&Command (A-M)"); empty for InsertMenu::None.
const char* InsertMenuCaption(InsertMenu menu);

}  // namespace qv
