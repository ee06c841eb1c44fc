// The options, filters and default extension of the file dialogs, and the split of the chosen
// path into its name and its full path.
#include "platform/file_dialog.h"

#include "dos/dos_path.h"

namespace qv {

// Builds a file dialog's request from option bits and two texts, and returns the choice through
// those same texts. ShowFileDialog gets the request from FileDialogRequestOf, which takes its
// filters from ParseFilterList; after a choice, first holds the bare name and second the full
// path. The request keeps its own copies of the caption and filters, so it stays valid when the
// texts are overwritten.
std::vector<FileFilter> ParseFilterList(std::string_view list) {
    std::vector<FileFilter> filters;
    std::vector<std::string_view> fields;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        if (bar == std::string_view::npos) {
            fields.push_back(list);  // a last field without its '|' still counts
            break;
        }
        fields.push_back(list.substr(0, bar));
        list.remove_prefix(bar + 1);
    }
    // Fields are taken in pairs and an odd last one is dropped, so "A|B|C" gives the single filter
    // A, B.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        filters.push_back({std::string(fields[i]), std::string(fields[i + 1])});
    return filters;
}

FileDialogRequest FileDialogRequestOf(std::int32_t options, std::string_view first, std::string_view second) {
    FileDialogRequest request;
    request.save = (options & FD_SAVE) != 0;
    request.showReadOnly = (options & FD_SHOW_READONLY) != 0;
    request.askBeforeReplacing = request.save && (options & FD_CUSTOM_FILTER) == 0;
    request.filters = ParseFilterList((options & FD_CUSTOM_FILTER) != 0 ? second : kDefaultFileFilter);
    if ((options & FD_CUSTOM_TITLE) != 0) {
        request.caption = std::string(first);
    } else {
        request.caption = request.save ? "Quorvale - Save File As" : "Quorvale - Open File";
        request.defaultExtension = "QVR";
    }
    return request;
}

std::uint16_t ShowFileDialog(Dialogs* dialogs, Hwnd owner, std::int32_t options, Text& first, Text& second,
                             std::string_view startPath) {
    if (options < 0 || options > 15) return FD_BAD_OPTIONS;
    FileDialogRequest request = FileDialogRequestOf(options, first.view(), second.view());
    request.startPath = std::string(startPath);
    if ((options & FD_CUSTOM_TITLE) != 0) first.clear();  // the caption's buffer returns the name
    Text path;
    // With no dialogs the result is the same as a cancel: second keeps its text, and so does first
    // unless it carried the caption.
    if (dialogs == nullptr || !dialogs->ChooseFile(owner, request, path)) return FD_CANCELLED;
    const std::size_t separator = LastDosSeparator(path.view());
    first.assign(separator == std::string_view::npos ? path.view() : path.view().substr(separator + 1));
    second = path;
    return FD_CHOSEN;
}

}  // namespace qv
