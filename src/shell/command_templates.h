// What the editor's Insert menu puts into the script for each command word, kept exactly as users
// know it (its misspellings too): one template per line when several menu items insert the word;
// "" for an item that inserts nothing.
#pragma once

namespace qv {

// The templates of a command number 1..kCommandCount; null when no menu item inserts the word.
const char* CommandTemplatesOf(int number);
// The template of a word that the editor knows but the command table does not hold (LISTBOX),
// compared without regard to case; null for any other word.
const char* TemplateOfOtherWord(const char* word);

}  // namespace qv
