#pragma once
// The suite components' own connection to the laboratory database, from the user's connection
// settings ("TRAVIN Current User", section "Connection"), as every suite component opens it.
#include "platform/ado/Connection.h"

namespace suite {

ado::Connection openUserConnection();

}  // namespace suite
