// The language's own view of a raw script line, shared by the run and the checker: a first line
// beginning "#!" is passed over (so a script can be made a program with chmod +x), and a tab
// outside quoted text is a space, so indenting with tabs works wherever spaces do.
#pragma once

#include "dos/text.h"

namespace qv {

// Rewrites line (line `index`, from 0, as the script holds it) into the form the parser reads.
// A tab inside a quoted literal stays a tab: it is part of the text.
void PrepareScriptLine(int index, Text& line);

// The offset of a quote that opens a literal no later quote closes (the literal then runs to the
// end of the line), pairing quotes as PrepareScriptLine does; -1 when every literal is closed.
int UnclosedQuoteAt(const Text& line);

// Whether a prepared line is a statement: neither blank, a comment nor a label.
bool IsStatementLine(const Text& line);

}  // namespace qv
