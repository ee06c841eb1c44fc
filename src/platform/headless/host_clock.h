// The real clock as the desktops give it to scripts: local date and time, to the hundredth.
#pragma once

#include "platform/window_types.h"

namespace qv {

DateTime HostLocalDateTime();

}  // namespace qv
