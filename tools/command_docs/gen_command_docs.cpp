// qv_gen_command_docs: prints docs/commands.md. Run `qv_gen_command_docs > docs/commands.md` after
// changing the command reference table; a test fails while the file differs.
#include <cstdio>
#include <string>

#include "command_docs.h"

int main() {
    const std::string text = qv::CommandDocsMarkdown();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::perror("qv_gen_command_docs");
        return 1;
    }
    return 0;
}
