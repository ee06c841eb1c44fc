// The parts of docs/commands.md that are not one command's: the introduction, the ERRVAL table,
// WAIT's units, what ASK and QUERY store, and how script files are read.
#pragma once

#include <string>

namespace qv {

std::string DocsIntroduction();
std::string ErrvalTable();
std::string WaitUnitsSection();
std::string AnswersSection();
std::string ScriptFilesSection();

}  // namespace qv
