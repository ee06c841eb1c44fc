// The state of MATCH's file search in progress.
#pragma once

#include "platform/text.h"

namespace qv {

struct MatchState {
    Text pattern;  // empty: no search in progress
};

}  // namespace qv
