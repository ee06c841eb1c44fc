// --record on the X11 desktop: what the user does, watched through the X server's RECORD
// extension (nothing is grabbed), written as a script when Ctrl+C or Ctrl+Break ends it.
#pragma once

#include "app/options.h"

namespace qv {

class X11Desktop;

// The exit status: 0 once the script is written, 64 when the server cannot record, 74 when the
// script could not be written.
int RecordOnX11(X11Desktop& desktop, const Options& o);

}  // namespace qv
