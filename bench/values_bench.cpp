// Benchmarks of the expression evaluators on typical expressions.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/atoms.h"
#include "state/context.h"
#include "values/int_eval.h"
#include "values/string_eval.h"
#include "values/variables.h"

namespace qv {
namespace {

// Times the integer and string evaluators on fixed expressions. Each benchmark builds one
// BenchContext outside its timed loop, and the variables stored there are the operands its
// expressions read. The atom table is the one platform object wired in, and it is set before the
// first value is stored.
struct BenchContext {
    AtomTable atoms;
    std::unique_ptr<Context> ctx = std::make_unique<Context>();
    BenchContext() {
        ctx->platform.atoms = &atoms;
        StoreNumber(*ctx, VT_INT, 0, 12);
        // Array element 5, read as #[5]: with #A at 12, the variables case works on 12 * (7 + 1) %
        // 7.
        StoreNumber(*ctx, VT_INT | VT_ARRAY, 5, 7);
        // Index 13 is $N, counting A as 0; the concatenation case reads it.
        StoreString(*ctx, VT_STRING, 13, "World");
    }
};

void BM_EvalIntExpr(benchmark::State& state, const char* text) {
    BenchContext b;
    std::int32_t value;
    NumWidth width;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvalIntExpr(*b.ctx, text, value, width));
        // Makes the compiler treat the result as used, since nothing else reads it.
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_EvalIntExpr, literal, "42");
BENCHMARK_CAPTURE(BM_EvalIntExpr, arithmetic, "2 + 3 * 4 - 10 / 2");
BENCHMARK_CAPTURE(BM_EvalIntExpr, variables, "#A * (#[5] + 1) % 7");

void BM_EvalStringExpr(benchmark::State& state, const char* text) {
    BenchContext b;
    Text out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvalStringExpr(*b.ctx, text, out));
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK_CAPTURE(BM_EvalStringExpr, literal, "\"Hello, world\"");
BENCHMARK_CAPTURE(BM_EvalStringExpr, concatenation, "\"Dear \" & $N & \", you are \" & $#A");
BENCHMARK_CAPTURE(BM_EvalStringExpr, not_a_string, "#A + 1");

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
