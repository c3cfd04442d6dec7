#pragma once
#include <string>
#include <string_view>

#include "engine/core/asset.h"

/// Where assets lie and what their files are called.
namespace vorn::AssetUtility {

/// What the name of every asset in an archive begins with.
inline constexpr std::string_view kResourceRoot = "Assets/Resources/";

/// The folder of the archives, with its closing slash.
std::string AssetBundleInputPath();

/// The archives' sub-folder for this platform; empty on the desktop.
std::string_view GetRunTimePlatformName();

/// The path with the extension of the type, unless it has one already.
std::string ChangeNameExt(const std::string& path, const AssetType& type);

/// The MD5 digest as 32 lower-case hexadecimal digits; empty for an empty text.
std::string StringFormatToMD5(std::string_view text);

}  // namespace vorn::AssetUtility
