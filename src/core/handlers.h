// The command handlers. Every handler has the one shape: it takes the command record, checks its
// arguments in order, stops at the first failure, acts through the platform and returns a Status.
// A handler that serves several words tells them apart by the record's command number.
#pragma once

#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

using CommandHandler = Status (*)(Context& ctx, const CommandRecord& rec);

#define QV_HANDLER(name) Status name(Context& ctx, const CommandRecord& rec);
// Carried out by the dispatcher.
QV_HANDLER(HandleCannotUse)
QV_HANDLER(HandleEnd)
QV_HANDLER(HandleStop)
QV_HANDLER(HandlePrevApp)
QV_HANDLER(HandleNextApp)
QV_HANDLER(HandleAlign)
// Control flow.
QV_HANDLER(HandleIf)
QV_HANDLER(HandleGoto)
QV_HANDLER(HandleFor)
QV_HANDLER(HandleNext)
QV_HANDLER(HandleBreak)
QV_HANDLER(HandleErrorTrap)
QV_HANDLER(HandleWait)
QV_HANDLER(HandleCall)
// Windows and dialogs.
QV_HANDLER(HandleRun)
QV_HANDLER(HandleSizeMove)
QV_HANDLER(HandleWindowState)
QV_HANDLER(HandleFlash)
QV_HANDLER(HandlePlace)
QV_HANDLER(HandleGetDesktop)
QV_HANDLER(HandleMessageBox)
QV_HANDLER(HandleBeep)
QV_HANDLER(HandleInput)
QV_HANDLER(HandleArrayBox)
QV_HANDLER(HandleCommFileBox)
QV_HANDLER(HandleUserWindow)
QV_HANDLER(HandleChooseMenu)
QV_HANDLER(HandleMdiActivate)
QV_HANDLER(HandleMdiArrange)
// Input and system services.
QV_HANDLER(HandleSendKeys)
QV_HANDLER(HandleKeyLight)
QV_HANDLER(HandleGetKey)
QV_HANDLER(HandleGetChar)
QV_HANDLER(HandleMouse)
QV_HANDLER(HandleDde)
QV_HANDLER(HandlePlaySound)
QV_HANDLER(HandleNetwork)
QV_HANDLER(HandleSystemService)
QV_HANDLER(HandleRead)
QV_HANDLER(HandleShutdown)
// Files and data.
QV_HANDLER(HandleDirectory)
QV_HANDLER(HandleCopy)
QV_HANDLER(HandleDelete)
QV_HANDLER(HandleRename)
QV_HANDLER(HandleSetAttr)
QV_HANDLER(HandleMatch)
QV_HANDLER(HandleReadWrite)
QV_HANDLER(HandleTitleFill)
QV_HANDLER(HandleFileFill)
QV_HANDLER(HandleEntry)
QV_HANDLER(HandleClipboard)

#undef QV_HANDLER

}  // namespace qv
