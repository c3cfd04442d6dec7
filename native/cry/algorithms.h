/// The work behind the entry points, all of it done by OpenSSL. A function that fails throws.
#pragma once
#include <istream>
#include <string>
#include <string_view>

namespace vexl {

/// `algorithm` is OpenSSL's name for the digest.
std::string HexDigest(const char* algorithm, std::istream& input);

std::string EncodeBase64(std::string_view bytes, bool inLines);
std::string DecodeBase64(std::string_view text, bool inLines);

enum class Direction { Decrypt, Encrypt };
std::string DesEcb(Direction direction, std::string_view input, std::string key);

struct RsaKeyPair {
    std::string publicPem;
    std::string privatePem;
};
RsaKeyPair GenerateRsaKeys(int bits);
std::string RsaEncrypt(std::string_view publicPem, std::string_view payload);
/// `block` is as long as the key.
std::string RsaDecrypt(std::string_view privatePem, const char* block);

}  // namespace vexl
