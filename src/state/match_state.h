// The state of MATCH's file search in progress (held by the run state): its pattern and the directory search.
#pragma once

#include "dos/dos_files.h"
#include "dos/text.h"

namespace qv {

struct MatchState {
    Text pattern;         // empty: no search in progress
    DosFindState search;  // meaningful only while pattern is not empty
};

}  // namespace qv
