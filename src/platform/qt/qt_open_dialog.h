// The Qt box or dialog the run has open, closed unanswered when Ctrl+C or Ctrl+Break comes: it
// would hold the break until the user answered it, and the command that opened it sees the
// break as it returns. Both real desktops' faces are Qt's.
#pragma once

namespace qv {

// Rejects the modal dialog that is open, if any (none without a QApplication).
void RejectOpenQtDialog();

}  // namespace qv
