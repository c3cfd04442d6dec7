#pragma once
#include <string>

namespace vorn::SDKHelper {

/// The device's id; with `md5`, the digest of the package name and the id, which is the login identity.
std::string GetDeviceId(bool md5);
/// Whether the player's record holds the ad-free prop.
bool IsBuyADFree();
std::string GetVersionCode();

}  // namespace vorn::SDKHelper
