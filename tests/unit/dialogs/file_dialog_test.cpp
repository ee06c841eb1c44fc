// ShowFileDialog: what the option bits ask of the dialog, and how the chosen path comes back;
// the filter lists and the default extension.
#include <gtest/gtest.h>

#include <optional>

#include "platform/file_choice.h"
#include "platform/file_dialog.h"

namespace qv {
namespace {

// Keeps the request it was shown and answers with a path, or cancels.
class RecordingDialogs : public Dialogs {
  public:
    // Stays empty until ChooseFile is called, so a test can tell that no dialog was shown at all.
    std::optional<FileDialogRequest> shown;
    std::string answer;  // empty: cancel

    bool InputBox(Hwnd, const InputBoxRequest&, Text&) override { return false; }
    bool ArrayBox(Hwnd, const ArrayBoxRequest&, std::vector<std::uint16_t>&) override { return false; }
    // The request is copied because the caller's object may be gone by the time the test looks at
    // it.
    bool ChooseFile(Hwnd, const FileDialogRequest& request, Text& path) override {
        shown = request;
        path.assign(answer);
        return !answer.empty();
    }
};

TEST(ShowFileDialog, OptionBitsShapeTheDialog) {
    struct Row {
        std::int32_t options;
        bool save;
        const char* caption;
        std::size_t filters;
        const char* extension;
        bool readOnly;
        bool asks;  // before an existing file is replaced
    };
    // A custom title takes the caption from the first text and drops the default extension. A
    // custom filter replaces the two standard filters with the one in the second text. The
    // question before replacing is asked only when saving without a custom filter. 15 sets all
    // four bits, so every one of these effects shows at once.
    const Row rows[] = {
        {0, false, "Quorvale - Open File", 2, "QVR", false, false},
        {FD_SAVE, true, "Quorvale - Save File As", 2, "QVR", false, true},
        {FD_SAVE | FD_CUSTOM_TITLE, true, "Mine", 2, "", false, true},
        {FD_CUSTOM_TITLE, false, "Mine", 2, "", false, false},
        {FD_SHOW_READONLY, false, "Quorvale - Open File", 2, "QVR", true, false},
        {FD_CUSTOM_FILTER, false, "Quorvale - Open File", 1, "QVR", false, false},
        {FD_SAVE | FD_CUSTOM_FILTER, true, "Quorvale - Save File As", 1, "QVR", false, false},
        {15, true, "Mine", 1, "", true, false},
    };
    for (const Row& r : rows) {
        // The answer is left empty, so each dialog records its request and then cancels. A fresh
        // object for each row keeps an earlier request from passing for this one.
        RecordingDialogs dialogs;
        // Both texts go in and come out: the first brings the title and takes the file name, the
        // second brings the filter list and takes the full path.
        Text first("Mine");
        Text second("Text (*.TXT)|*.TXT|");
        EXPECT_EQ(ShowFileDialog(&dialogs, 0, r.options, first, second), FD_CANCELLED) << r.options;
        // Must be an ASSERT, since the lines below read through the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(dialogs.shown) << r.options;
        EXPECT_EQ(dialogs.shown->save, r.save) << r.options;
        EXPECT_EQ(dialogs.shown->caption, r.caption) << r.options;
        EXPECT_EQ(dialogs.shown->filters.size(), r.filters) << r.options;
        EXPECT_EQ(dialogs.shown->defaultExtension, r.extension) << r.options;
        EXPECT_EQ(dialogs.shown->showReadOnly, r.readOnly) << r.options;
        EXPECT_EQ(dialogs.shown->askBeforeReplacing, r.asks) << r.options;
        // The caption's buffer is emptied for the name; without a custom title it is untouched.
        EXPECT_EQ(first.view(), (r.options & FD_CUSTOM_TITLE) ? "" : "Mine") << r.options;
        // A cancel leaves the second text as it was, even when it was read as the filter list.
        EXPECT_EQ(second.view(), "Text (*.TXT)|*.TXT|") << r.options;
    }
}

TEST(ShowFileDialog, OptionsOutsideTheFourBitsShowNothing) {
    // 16 is the first value past the four bits. 255 and -1 contain all four valid bits as well, so
    // one bit outside them is enough to refuse the whole value.
    for (std::int32_t options : {-1, 16, 255}) {
        RecordingDialogs dialogs;
        Text first("a");
        Text second("b");
        EXPECT_EQ(ShowFileDialog(&dialogs, 0, options, first, second), FD_BAD_OPTIONS);
        EXPECT_FALSE(dialogs.shown);
        // The first text is emptied only once the options have been accepted, so a refused call
        // leaves it alone.
        EXPECT_EQ(first.view(), "a");
    }
}

TEST(ShowFileDialog, TheChosenPathComesBackAsNameAndFullPath) {
    RecordingDialogs dialogs;
    dialogs.answer = "C:\\DOCS\\A.TXT";
    Text first;
    Text second;
    EXPECT_EQ(ShowFileDialog(&dialogs, 0, FD_SAVE, first, second), FD_CHOSEN);
    EXPECT_EQ(first.view(), "A.TXT");
    EXPECT_EQ(second.view(), "C:\\DOCS\\A.TXT");
    // Without a dialogs service the result is the same as a cancel, so a caller cannot tell the
    // two apart by the status.
    Text none;
    EXPECT_EQ(ShowFileDialog(nullptr, 0, 0, none, second), FD_CANCELLED) << "no dialogs service: failed";
}

TEST(FileFilters, PairsOfDescriptionAndPattern) {
    struct Row {
        const char* list;
        std::vector<std::pair<std::string, std::string>> filters;
    };
    // Descriptions and patterns alternate between bars, and the last bar may be missing. A
    // description without a pattern is dropped: "A|*.A|B|" gives only the pair for A. A semicolon
    // does not split a pattern, so "*.B;*.C" stays one filter.
    const Row rows[] = {
        {"", {}},
        {"Text (*.TXT)|*.TXT|", {{"Text (*.TXT)", "*.TXT"}}},
        {"A|*.A|B|*.B;*.C|", {{"A", "*.A"}, {"B", "*.B;*.C"}}},
        {"A|*.A", {{"A", "*.A"}}},
        {"A|*.A|B|", {{"A", "*.A"}}},
        {"A|", {}},
    };
    for (const Row& r : rows) {
        const std::vector<FileFilter> got = ParseFilterList(r.list);
        // The sizes must match before the loop, which uses the same index in both lists.
        ASSERT_EQ(got.size(), r.filters.size()) << r.list;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].description, r.filters[i].first) << r.list;
            EXPECT_EQ(got[i].pattern, r.filters[i].second) << r.list;
        }
    }
}

TEST(FileFilters, DefaultExtensionGoesOnlyOnANameWithoutOne) {
    FileDialogRequest request;
    request.defaultExtension = "QVR";
    // Only a dot in the last part of the path counts, so the one in DIR.X does not stop A from
    // becoming A.QVR. A final dot, as in "A.", counts as an extension already given, and a path
    // ending in a backslash has no name to extend.
    const std::pair<const char*, const char*> rows[] = {
        {"REPORT", "REPORT.QVR"},
        {"REPORT.TXT", "REPORT.TXT"},
        {"DIR.X\\A", "DIR.X\\A.QVR"},
        {"C:A", "C:A.QVR"},
        {"A.", "A."},
        {"DIR\\", "DIR\\"},
    };
    for (const auto& [typed, expected] : rows)
        EXPECT_EQ(WithDefaultExtension(request, typed), expected) << typed;
    // An empty default leaves the name bare; no lone dot is added.
    request.defaultExtension.clear();
    EXPECT_EQ(WithDefaultExtension(request, "REPORT"), "REPORT");
}

}  // namespace
}  // namespace qv
