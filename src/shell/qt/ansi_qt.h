// The editor's texts reach Qt through the one bridge every Qt face shares.
#pragma once

#include "platform/host/qt_ansi.h"
