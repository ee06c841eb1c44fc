// A fresh interpreter context over its own atom table, for tests of the values subsystem.
#pragma once

#include <memory>

#include "platform/atoms.h"
#include "state/context.h"

namespace qv::test {

struct FreshContext {
    AtomTable atoms;
    std::unique_ptr<Context> ctx = std::make_unique<Context>();
    explicit FreshContext(std::size_t atomCapacity = AtomTable::kDefaultCapacity) : atoms(atomCapacity) {
        ctx->platform.atoms = &atoms;
    }
    Context& operator*() { return *ctx; }
    Context* operator->() { return ctx.get(); }
};

}  // namespace qv::test
