// The end of a run whose X display went away. Three things can notice it first: this program's
// own connection (a look that finds it broken), Xlib's I/O error handler (Qt sets its own when
// it connects, which prints its own warning and exits), and Qt's connection (its event reader
// sees the break and Qt exits after a warning). All three end here, in the same one line.
#pragma once

#include "platform/host/x11_connection.h"

namespace qv {

// From now on a lost display ends the process at once with status, after the one line
// "quorvale: lost the X display NAME" on standard error, whoever notices first. Call it once the
// QApplication exists (Qt sets its handlers when it connects), with the connection of the run.
void EndProcessWhenDisplayLost(X11Connection& x, int status);

}  // namespace qv
