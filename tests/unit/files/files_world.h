// A fresh interpreter over the simulated desktop with two temporary folders mapped as drives C:
// (current) and A:, and a third as the Windows directory: the world the file commands act in.
// Lines run through the real parser and dispatcher.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "core/dispatch.h"
#include "core/parser.h"
#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "state/context.h"
#include "support/temp_folder.h"
#include "values/variables.h"

namespace qv::test {

// One row of a table of lines and the status each gives.
struct StatusCase {
    const char* line;
    Status expected;
};

struct FilesWorld {
    TempFolder c, a, windows;
    AtomTable atoms;
    std::ostringstream transcript;
    SimDesktop desktop{Scenario{}, &transcript};
    SimMessageBoxes boxes{desktop};
    SimClipboard clipboard{desktop};
    DosFiles dos{AttributeStore(false)};
    Profiles profiles{dos};
    std::unique_ptr<Context> ctx = std::make_unique<Context>();

    FilesWorld() {
        dos.MapDrive('C', c.path());
        dos.MapDrive('A', a.path());
        dos.SetCurrentDrive('C');
        dos.ChangeDirectory("C:\\");
        profiles.SetWindowsDirectory(windows.path());
        ctx->platform = Platform{&atoms, &desktop, &boxes, &clipboard, &dos, &profiles, nullptr, nullptr};
        WindowParams main;
        main.className = "TaskmillWClass";
        main.title = "Quorvale";
        ctx->run.mainWindow = desktop.CreateWindow(main);
    }

    // Parses and carries out one line; the status of the parse or of the command.
    Status Run(const char* line) {
        CommandRecord rec{};
        Status s = ParseStatement(*ctx, line, rec);
        if (s == ST_OK) s = Dispatch(*ctx, rec);
        for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j)
            if ((rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) && rec.value[j] != 0)
                atoms.Delete(static_cast<Atom>(rec.value[j]));
        return s;
    }

    std::string Element(int i) const { return FetchString(*ctx, VT_STRING | VT_ARRAY, i).str(); }
    void SetElement(int i, const std::string& text) { StoreString(*ctx, VT_STRING | VT_ARRAY, i, text); }
    std::string Letter(char letter) const { return FetchString(*ctx, VT_STRING, letter - 'A').str(); }
    int Files() const { return ctx->run.LastFileCount; }
    int Lines() const { return ctx->run.LastLineCount; }
};

}  // namespace qv::test
