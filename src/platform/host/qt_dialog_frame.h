// How a box or dialog of the program's own stands on the desktop: a dialog to the window manager
// (transient for its owner, a title and a close button, no minimize or maximize), over its owner
// when the owner is on the screen and centred on the screen otherwise, and wide enough to show
// its caption whole in the title bar. The message boxes and the input, array and file dialogs
// share it, so they all stand alike.
#pragma once

class QDialog;
class QString;
class QWidget;

namespace qv {

// The window a box stands over and is transient for: the owner's window while it is shown and not
// minimized; null otherwise, and the box is then centred on the screen (as Qt places a dialog
// without parent).
QWidget* PlacingOwner(QWidget* owner);

// The width a title bar needs to show caption whole: the text in the title font made bold (as
// window managers draw an active title), with room for the window's icon, a button or two and the
// frame's margins.
int CaptionWidth(const QString& caption);

// Gives box the dialog's frame (title and close button only) and keeps it at least as wide as its
// caption needs. Call once the box holds its caption and its contents.
void FrameAsDialog(QDialog& box);

}  // namespace qv
