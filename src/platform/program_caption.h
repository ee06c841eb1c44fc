// The caption of the program's own boxes where no command gives one: the editor's, and those its
// dialogs show when they refuse an answer.
#pragma once

#include <string_view>

namespace qv {

inline constexpr std::string_view kEditorCaption = "Quorvale";

}  // namespace qv
