// The per-script cache of line plans and labels.
#include "core/line_cache.h"

#include "core/script_text.h"
#include "platform/edit_text.h"
#include "state/context.h"

namespace qv {

namespace {

// Out of line, so that the lookup of a line already read stays a few instructions.
[[gnu::noinline]] void StartLines(const Context& ctx, LineCache& cache, std::uint64_t revision) {
    cache.lines.clear();
    cache.lines.resize(static_cast<std::size_t>(CountLines(ctx)));
    cache.linesRevision = revision;
}

[[gnu::noinline]] void ReadCachedLine(const Context& ctx, int i, CachedLine& line) {
    Text text;
    FetchLine(ctx, i, text);
    line.text.assign(text.view());
    line.fetched = true;
}

}  // namespace

CachedLine* ReadLineAt(const Context& ctx, int i) {
    const EditText* script = ctx.platform.script;
    if (!script || i < 0) return nullptr;
    LineCache& cache = ctx.lineCache;
    const std::uint64_t revision = script->Revision();
    if (cache.linesRevision != revision) StartLines(ctx, cache, revision);
    if (static_cast<std::size_t>(i) >= cache.lines.size()) return nullptr;
    CachedLine& line = cache.lines[static_cast<std::size_t>(i)];
    if (!line.fetched) ReadCachedLine(ctx, i, line);
    return &line;
}

int LabelLine(const Context& ctx, std::string_view name) {
    LineCache& cache = ctx.lineCache;
    const EditText* script = ctx.platform.script;
    const std::uint64_t revision = script ? script->Revision() : 0;
    if (cache.labelsRevision == revision && revision != 0 && cache.lastLabelLine >= 0 &&
        name == cache.lastLabel)
        return cache.lastLabelLine;
    if (cache.labelsRevision != revision || revision == 0) {
        cache.labels.clear();
        cache.lastLabelLine = -1;
        const int count = CountLines(ctx);
        Text line;
        for (int i = 0; i < count; ++i) {
            FetchLine(ctx, i, line);
            std::size_t p = 0;
            while (line[p] == ' ') ++p;
            if (line[p] == ':') cache.labels.emplace(std::string(line.view().substr(p + 1)), i);
        }
        cache.labelsRevision = revision;
    }
    const auto found = cache.labels.find(name);
    if (found == cache.labels.end()) return -1;
    cache.lastLabel.assign(name);
    cache.lastLabelLine = found->second;
    return found->second;
}

}  // namespace qv
