// Fuzz target: arbitrary bytes as one script line through the parser.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/parser.h"
#include "dos/text.h"
#include "platform/atoms.h"
#include "state/context.h"

// Parses each input as one line against a context and atom table that live as long as the process,
// so whatever one input leaves behind carries into the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qv::AtomTable atoms;
    static auto ctx = [] {
        auto c = std::make_unique<qv::Context>();
        c->platform.atoms = &atoms;
        return c;
    }();
    qv::Text line(std::string_view(reinterpret_cast<const char*>(data), size));
    qv::CommandRecord rec;
    qv::ParseStatement(*ctx, line.c_str(), rec);
    // For strings and words a nonzero value is an atom; unreleased, these would pile up in the
    // static table from input to input.
    for (int j = 0; j < rec.argCount; ++j)
        if ((rec.kind[j] == qv::ARG_STRING || rec.kind[j] == qv::ARG_WORD) && rec.value[j] != 0)
            atoms.Delete(static_cast<qv::Atom>(rec.value[j]));
    return 0;
}
