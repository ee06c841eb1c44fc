// The atoms the X11 desktop speaks in, interned together at start (one round trip for all).
#pragma once

struct _XDisplay;

namespace qv {

struct X11Atoms {
    unsigned long clientListStacking, clientList, activeWindow, wmName, utf8String, wmState, netWmState,
        maxVert, maxHorz, demandsAttention, frameExtents, moveResize, closeWindow, wmPid, changeState,
        supportingWmCheck, hiddenWhere;

    static X11Atoms Intern(_XDisplay* display);
};

}  // namespace qv
