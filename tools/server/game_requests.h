#pragma once
#include <map>

#include "server/call.h"

namespace vorn::server {

/// The game's own requests by name: sign-in, ratings, gift codes and the state of the activities.
const std::map<std::string, Handler>& GameRequests();

}  // namespace vorn::server
