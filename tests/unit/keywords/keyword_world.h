// An interpreter over a simulated desktop built from a scenario text, with DOS services whose
// drive C: is a fresh temporary folder and a Windows directory inside it, for the keyword tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/startup.h"
#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_test_util.h"
#include "state/context.h"
#include "state/status.h"
#include "support/temp_folder.h"
#include "values/int_eval.h"
#include "values/scanners.h"
#include "values/string_eval.h"

namespace qv::test {

struct KeywordWorld {
    TempFolder folder;
    AtomTable atoms;
    std::unique_ptr<SimDesktop> desktop;
    DosFiles dos{AttributeStore(false)};
    Profiles profiles{dos};
    std::unique_ptr<Context> ctx = std::make_unique<Context>();

    explicit KeywordWorld(std::string_view scenario = "")
        : desktop(std::make_unique<SimDesktop>(ScenarioOf(scenario))) {
        folder.MakeDir("WIN");
        folder.MakeDir("TMP");
        EXPECT_TRUE(dos.MapDrive('C', folder.path()));
        dos.SetTempDirectory(folder / "TMP");
        profiles.SetWindowsDirectory(folder / "WIN");
        ctx->platform.atoms = &atoms;
        ctx->platform.desktop = desktop.get();
        ctx->platform.dos = &dos;
        ctx->platform.profiles = &profiles;
        EXPECT_TRUE(CreateMainWindows(*ctx));
    }
    Context& operator*() { return *ctx; }
    Context* operator->() { return ctx.get(); }
};

// An integer expression's value, or its failure status when it fails.
inline std::int32_t IntOf(Context& ctx, const char* text, int* result = nullptr) {
    std::int32_t value = 0;
    NumWidth width;
    int r = EvalIntExpr(ctx, text, value, width);
    if (result) *result = r;
    return IsStatusResult(r) ? r : value;
}

// A string expression's text, or "#" and the failure status when it fails.
inline std::string TextOf(Context& ctx, const char* text, int* result = nullptr) {
    Text out;
    int r = EvalStringExpr(ctx, text, out);
    if (result) *result = r;
    return IsStatusResult(r) ? "#" + std::to_string(r) : out.str();
}

}  // namespace qv::test
