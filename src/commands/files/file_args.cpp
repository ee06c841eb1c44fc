// Argument readers shared by the file, list, profile and clipboard commands.
#include "commands/files/file_args.h"

#include "dos/ansi_case.h"
#include "values/variables.h"

namespace qv {

Status ReadElementArg(const CommandRecord& rec, int arg, int& element) {
    if (rec.kind[arg] != ARG_INT) return ST_INVALID_PARAM;
    element = ElementIndex(rec.value[arg]);
    return ST_OK;
}

Status ReadElementRange(const CommandRecord& rec, int firstArg, int& first, int& last) {
    if (Status s = ReadElementArg(rec, firstArg, first); s != ST_OK) return s;
    last = kElementCount - 1;
    // The last element is read only when an argument follows the first: with firstArg 1, argCount
    // must be at least 3. The two are not compared, so last may be below first.
    if (rec.argCount > firstArg + 1) return ReadElementArg(rec, firstArg + 1, last);
    return ST_OK;
}

void UpperCaseText(Text& text) {
    Text upper;
    for (char c : text.view())
        upper.push_back(static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c))));
    text = upper;
}

}  // namespace qv
