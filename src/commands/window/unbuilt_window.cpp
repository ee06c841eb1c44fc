// Window and dialog commands not available yet: each reports ST_CANNOT_USE until it is built.
#include "core/handlers.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleUserWindow)

}  // namespace qv
