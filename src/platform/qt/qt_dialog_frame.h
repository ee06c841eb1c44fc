// How a box or dialog of the program's own stands on the desktop: a dialog to the window manager
// (transient for its owner, a title and a close button, no minimize or maximize), over its owner
// when the owner is on the screen and centred on the screen otherwise, and wide enough to show
// its caption whole in the title bar. The message boxes and the input, array and file dialogs
// share it, so they all stand alike.
#pragma once

#include <QRect>
#include <functional>
#include <optional>

#include "platform/window_types.h"

class QDialog;
class QString;
class QWidget;

namespace qv {

// Where another program's window stands on the screen (its frame), when it is shown and not
// minimized; nothing for the program's own windows and for any other.
using ForeignFrameOf = std::function<std::optional<QRect>(Hwnd)>;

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

// Places a box that has no owner widget over another program's window: centred on frame, kept on
// the screen. Call after FrameAsDialog.
void CentreOver(QDialog& box, const QRect& frame);

}  // namespace qv
