#pragma once
#include <string>

#include "server/native/native_library.h"

/// The bindings to vexlcry. A function that gives a text gives "" when it fails; ciphers go as Base64.
/// Without `threadSafe` a call works in a buffer that all such calls share.
namespace vorn::Vexl::CryNative {

inline constexpr std::string_view Dll = "vexlcry";

/// Also hands the library its own DES key, from the settings. Only the two `Default` functions need that.
int vexlcry_install();
int vexlcry_uninstall();

/// Writes the keys, as PEM, to the two texts and to the two files.
bool vexlcry_rsaGenKey(int bits, std::string& pubKey, std::string& priKey, const std::string& pubFilePath,
                       const std::string& priFilePath);
/// With `isFile`, the key is the name of a file.
std::string vexlcry_rsaPubEncrypt(const std::string& publicKey, const std::string& payload, bool isFile,
                                  bool threadSafe);
std::string vexlcry_rsaPriDecrypt(const std::string& privateKey, const std::string& encrypted, bool isFile,
                                  bool threadSafe);

std::string vexlcry_base64Encode(const char* bytes, int len, bool acceptNewLine, bool threadSafe);
std::string vexlcry_base64Decode(const std::string& text, bool acceptNewLine, bool threadSafe);

std::string vexlcry_md5(const char* bytes, int len, bool threadSafe);
std::string vexlcry_md5(const std::string& text, bool threadSafe);
std::string vexlcry_md5File(const std::string& path, bool threadSafe);
std::string vexlcry_sha256(const char* bytes, int len, bool threadSafe);
std::string vexlcry_sha256(const std::string& text, bool threadSafe);
std::string vexlcry_sha256File(const std::string& path, bool threadSafe);

std::string vexlcry_desEcbEncrypt(const std::string& clearText, const std::string& key, bool threadSafe);
std::string vexlcry_desEcbDecrypt(const std::string& cipherText, const std::string& key, bool threadSafe);
std::string vexlcry_desEcbEncryptDefault(const std::string& clearText, bool threadSafe);
std::string vexlcry_desEcbDecryptDefault(const std::string& cipherText, bool threadSafe);

}  // namespace vorn::Vexl::CryNative
