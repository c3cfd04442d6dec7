/*
 * Builds archive folders and asset names, and hashes text through OpenSSL.
 */
#include "framework/resources/asset_utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/core/device.h"

namespace vorn::AssetUtility {

std::string AssetBundleInputPath() {
    // The desktop's platform name is empty, so the path there ends in two slashes, as in
    // data/AssetBundle//.
    return fmt::format("{0}/{1}/{2}/", Device::Instance().dataFolder.string(), "AssetBundle", GetRunTimePlatformName());
}

std::string_view GetRunTimePlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "IOS";
#elif defined(__EMSCRIPTEN__)
    return "WebGL";
#else
    return "";
#endif
}

std::string ChangeNameExt(const std::string& path, const AssetType& type) {
    // Whatever extension is there counts: for a type with .png, ui/icon becomes ui/icon.png, but
    // ui/icon.v2 stays as it is.
    return std::filesystem::path(path).has_extension() ? path : path + std::string(type.extension);
}

std::string StringFormatToMD5(std::string_view text) {
    if (text.empty()) return {};
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL has no MD5");
    }
    // Each byte gives two digits, with a leading zero where needed: 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace vorn::AssetUtility
