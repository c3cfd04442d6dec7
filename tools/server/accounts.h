/// The account book's side of the server: logins, sessions, and the record with its actions.
#pragma once
#include "server/call.h"

namespace vorn::server {

/// Opens a session for a device, whose account is made at its first login. The reply includes that of `Pull`.
nlohmann::json Login(const Call& call);
/// Throws unless `token` belongs to a session of `user`.
void Authenticate(Store& store, const std::string& user, const std::string& token);

nlohmann::json Pull(const Call& call);
/// Takes a batch that builds on the present revision. The latest batch, sent again, is confirmed and counts once.
nlohmann::json Sync(const Call& call);

}  // namespace vorn::server
