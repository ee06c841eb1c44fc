// Fakes for the editor's commands: a view over a plain string, boxes and dialogs that answer from
// queues and record what they showed, a file store over a map, and a runner that ends on request.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "shell/editor_commands.h"
#include "shell/script_runner.h"
#include "shell/script_store.h"
#include "support/fresh_context.h"

namespace qv::test {

// These fakes let EditorCommands run without windows or a disk. EditorWorld wires them to one
// editor and a fresh context; a command then takes its answers from the queues a test has filled,
// changes the view's plain string or the store's map, and leaves records to check. An empty queue
// answers as Cancel, so a question the test did not expect stops the command instead of waiting.
// Store failures and the runner's refusal are set before the call and stay until the test clears
// them.
struct FakeView : EditorView {
    std::string text;
    Selection sel;
    std::string title = "Quorvale - (untitled)";
    bool clipboardText = false;
    bool shown = true;
    bool running = false;
    std::vector<RunReport> reports;
    std::string Text() const override { return text; }
    void SetText(std::string_view t) override {
        text = t;
        // Loading a text puts the caret at the start, so a later Type goes in front of it.
        sel = {};
    }
    Selection GetSelection() const override { return sel; }
    void ReplaceSelection(std::string_view t) override {
        text.replace(sel.start, sel.end - sel.start, t);
        sel.start = sel.end = sel.start + t.size();
    }
    void SetCaret(std::size_t offset) override { sel = {offset, offset}; }
    void SetTitle(std::string_view t) override { title = t; }
    bool ClipboardHasText() const override { return clipboardText; }
    void SetShown(bool s) override { shown = s; }
    void SetRunning(bool r) override { running = r; }
    void ShowReports(const std::vector<RunReport>& r) override { reports = r; }
    void Close() override {}
};

struct ShownBox {
    std::string text;
    std::string caption;
    std::uint16_t style;
};

struct FakeBoxes : MessageBoxes {
    std::deque<std::uint16_t> answers;
    std::vector<ShownBox> shown;
    int beeps = 0;
    std::uint16_t Show(Hwnd, std::string_view text, std::string_view caption, std::uint16_t style) override {
        shown.push_back({std::string(text), std::string(caption), style});
        if (answers.empty()) return IDCANCEL;
        std::uint16_t a = answers.front();
        answers.pop_front();
        return a;
    }
    void Beep(std::uint16_t) override { ++beeps; }
};

struct FakeDialogs : Dialogs {
    std::deque<std::optional<std::string>> replies;  // input box: nullopt is Cancel
    std::deque<std::optional<std::string>> files;    // file dialogs: the chosen DOS path
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> inputPrompts;
    bool InputBox(Hwnd, const InputBoxRequest& r, qv::Text& reply) override {
        inputPrompts.push_back(std::string(r.prompt) + "|" + std::string(r.defaultText));
        std::optional<std::string> next = Pop(replies);
        if (!next) return false;
        reply.assign(*next);
        return true;
    }
    bool ArrayBox(Hwnd, const ArrayBoxRequest&, std::vector<std::uint16_t>&) override { return false; }
    bool ChooseFile(Hwnd, const FileDialogRequest& r, qv::Text& path) override {
        fileRequests.push_back(r);
        std::optional<std::string> next = Pop(files);
        if (!next) return false;
        path.assign(*next);
        return true;
    }
    // The queue's items are optionals, so the empty value returned for an empty queue is nullopt,
    // which the callers take as Cancel.
    template <typename Q>
    static typename Q::value_type Pop(Q& q) {
        if (q.empty()) return {};
        auto v = q.front();
        q.pop_front();
        return v;
    }
};

struct FakeStore : ScriptStore {
    std::map<std::string, std::string> files;
    std::map<std::string, StoreRead> readFailures;
    std::optional<StoreWrite> writeFailure;
    int writes = 0;
    StoreRead Read(std::string_view path, std::string& text) override {
        // A planned failure wins over a file stored under the same path, and text stays untouched
        // when the read fails.
        auto f = readFailures.find(std::string(path));
        if (f != readFailures.end()) return f->second;
        auto it = files.find(std::string(path));
        if (it == files.end()) return StoreRead::OpenFailed;
        text = it->second;
        return StoreRead::Ok;
    }
    StoreWrite Write(std::string_view path, std::string_view text) override {
        if (writeFailure) return *writeFailure;
        // Counts successful writes; a planned failure returns before this and leaves the map as it
        // was.
        ++writes;
        files[std::string(path)] = text;
        return StoreWrite::Ok;
    }
};

struct FakeRunner : ScriptRunner {
    bool refuse = false;
    std::string ranText;
    Ended ended;
    // Nothing is run: the text and the callback are kept, and the test calls ended with the final
    // text and reports when the run is to end.
    bool Start(std::string_view text, Ended e) override {
        if (refuse) return false;
        ranText = text;
        ended = std::move(e);
        return true;
    }
};

// One editor over fakes, as a fresh start leaves it.
struct EditorWorld {
    FreshContext ctx;
    FakeView view;
    FakeBoxes boxes;
    FakeDialogs dialogs;
    FakeStore store;
    FakeRunner runner;
    // Built from the members above, so it must stay declared after them: members are constructed
    // in order of declaration.
    EditorCommands editor{EditorServices{view, boxes, &dialogs, store, &runner, *ctx}};

    // w->editor is the editor state in the context, while w.editor is the commands object.
    Context* operator->() { return ctx.ctx.get(); }
    // The view's string changes first, then the editor is told; the fake view itself sends no
    // notice of a change.
    void Type(const std::string& t) {
        view.ReplaceSelection(t);
        editor.TextChanged();
    }
    // Open and Save As draw on the same queue, so if unsaved text without a name is saved first,
    // that dialog takes this path.
    void OpenFile(const std::string& path) {
        dialogs.files.push_back(path);
        editor.Open();
    }
};

}  // namespace qv::test
