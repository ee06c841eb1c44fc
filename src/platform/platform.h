// The platform seam: the services through which the interpreter reaches the outside world.
// The interpreter sees only this header and the service interfaces it names; app/ wires a
// backend (simulated or host) into it. A service left null is one the current run does not have.
#pragma once

namespace qv {

class AtomTable;      // platform/atoms.h: global atoms, one implementation
class Desktop;        // platform/desktop.h: windows, messages, timer, clock, keyboard state
class MessageBoxes;   // platform/message_box.h: message boxes and beeps
class Clipboard;      // platform/clipboard.h: the clipboard's text formats
class DosFiles;       // dos/dos_files.h: DOS file services over real folders
class Profiles;       // dos/profiles.h: WIN.INI and private profile files
class EditText;       // platform/edit_text.h: the text holding the script being run
class SystemService;  // platform/system_service.h: the outside service; absent unless provided
class DdeClient;      // platform/dde_client.h: DDE conversations as a client
class Network;        // platform/network.h: network connections of drive letters
class Sound;          // platform/sound.h: waveform sounds; absent without the multimedia library
class SessionEnd;     // platform/session_end.h: ending the desktop session
class Dialogs;        // platform/dialogs.h: the input, array and file dialogs

struct Platform {
    AtomTable* atoms = nullptr;
    Desktop* desktop = nullptr;
    MessageBoxes* boxes = nullptr;
    Clipboard* clipboard = nullptr;
    DosFiles* dos = nullptr;
    Profiles* profiles = nullptr;
    EditText* script = nullptr;
    SystemService* systemService = nullptr;
    DdeClient* dde = nullptr;
    Network* network = nullptr;
    Sound* sound = nullptr;
    SessionEnd* session = nullptr;
    Dialogs* dialogs = nullptr;
};

}  // namespace qv
