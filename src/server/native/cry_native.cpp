/*
 * Binds the vexlcry entries for RSA, DES, Base64 and hashes, and turns their C buffers into
 * strings. `Transform` and `Digest` place the buffer first or last among the arguments; both go
 * through `Produce`, which cuts the result to the length the entry reports. Encryption passes its
 * bytes on to `vexlcry_base64Encode`, and decryption starts with `vexlcry_base64Decode`. The
 * `Default` pair relies on the key that `vexlcry_install` hands over.
 */
#include "server/native/cry_native.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "framework/config/game_config.h"

namespace vorn::Vexl::CryNative {
namespace {

// The 64 hex digits of a SHA-256 and a terminator; an MD5 fills only 33 of these bytes.
constexpr int kHexDigestSize = 65;
constexpr int kDesBlock = 8;
constexpr int kLongestRsaBlock = 2048;

int Length(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

/// Gives `write` a buffer of `size` bytes, and returns as many of them as it reports.
template <class Write>
std::string Produce(int size, bool threadSafe, Write write) {
    // Keeps its capacity from call to call. Calls that share it must not overlap, so use from
    // several threads needs `threadSafe`.
    static std::vector<char> shared;
    std::vector<char> own;
    std::vector<char>& buffer = threadSafe ? own : shared;
    buffer.resize(size);
    const int written = write(buffer.data(), size);
    // The reported length counts, not a terminator, so zero bytes in a cipher survive. A missing
    // entry reports -1 and ends as "".
    return written > 0 ? std::string(buffer.data(), written) : "";
}

/// For the entries that take their buffer first.
template <class... Args>
std::string Transform(const char* entry, int size, bool threadSafe, const Args&... args) {
    return Produce(size, threadSafe,
                   [&](char* out, int bufLen) { return CallNative(Dll, entry, out, bufLen, args...); });
}

/// For those that take it last.
template <class... Args>
std::string Digest(const char* entry, bool threadSafe, const Args&... args) {
    return Produce(kHexDigestSize, threadSafe,
                   [&](char* hex, int hexLen) { return CallNative(Dll, entry, args..., hex, hexLen); });
}

/// The encrypted bytes in Base64. A failed encryption gives no bytes, and so no text.
std::string CipherText(const std::string& bytes, bool threadSafe) {
    return bytes.empty() ? "" : vexlcry_base64Encode(bytes.data(), Length(bytes), true, threadSafe);
}

}  // namespace

int vexlcry_install() {
    const int result = CallNative(Dll, __func__);
    // The key follows only an install that did not fail, and its result is then the one returned,
    // so a negative value may come from either step.
    return result < 0 ? result : CallNative(Dll, "vexlcry_setDefaultKey", GameConfig::Instance().desKey);
}

int vexlcry_uninstall() {
    return CallNative(Dll, __func__);
}

bool vexlcry_rsaGenKey(int bits, std::string& pubKey, std::string& priKey, const std::string& pubFilePath,
                       const std::string& priFilePath) {
    // At most 16384 bits, whose blocks of 2048 bytes still fit the buffers of the two functions
    // below.
    if (bits <= 0 || bits > 8 * kLongestRsaBlock) return false;
    // A private key's text has some 0.8 characters for each bit, and two lines around them.
    const int size = bits + 256;
    std::vector<char> pub(size);
    std::vector<char> pri(size);
    // Only 0 counts as success here; otherwise the caller's two texts stay as they were.
    if (CallNative(Dll, __func__, bits, pub.data(), size, pri.data(), size, pubFilePath, priFilePath) != 0)
        return false;
    pubKey = pub.data();
    priKey = pri.data();
    return true;
}

std::string vexlcry_rsaPubEncrypt(const std::string& publicKey, const std::string& payload, bool isFile,
                                  bool threadSafe) {
    // The payload crosses without a length, so it must hold no zero byte.
    return CipherText(Transform(__func__, kLongestRsaBlock, threadSafe, publicKey, payload, isFile), threadSafe);
}

std::string vexlcry_rsaPriDecrypt(const std::string& privateKey, const std::string& encrypted, bool isFile,
                                  bool threadSafe) {
    // A block of 256 bytes goes over with 1792 zeros behind it. A failed decode gives "", which
    // becomes 2048 zeros, and the entry is still called.
    std::string block = vexlcry_base64Decode(encrypted, true, threadSafe);
    // The entry takes no length and reads a whole block, however short the input was.
    block.resize(kLongestRsaBlock);
    return Transform(__func__, kLongestRsaBlock, threadSafe, privateKey, block, isFile);
}

// For 100 bytes the buffer has (100 / 48 + 1) * 65 = 195 bytes, and the text takes 136 characters
// and 3 line feeds.
std::string vexlcry_base64Encode(const char* bytes, int len, bool acceptNewLine, bool threadSafe) {
    // Every 48 bytes begun make at most a line of 64 characters and its line feed. A negative length is the library's
    // to refuse.
    return Transform(__func__, (std::max(len, 0) / 48 + 1) * 65, threadSafe, bytes, len, acceptNewLine);
}

std::string vexlcry_base64Decode(const std::string& text, bool acceptNewLine, bool threadSafe) {
    return Transform(__func__, Length(text), threadSafe, text, acceptNewLine);
}

std::string vexlcry_md5(const char* bytes, int len, bool threadSafe) {
    return Digest(__func__, threadSafe, bytes, len);
}

std::string vexlcry_md5(const std::string& text, bool threadSafe) {
    // Pointer and length go over, so a text with zero bytes in it is hashed whole.
    return vexlcry_md5(text.data(), Length(text), threadSafe);
}

std::string vexlcry_md5File(const std::string& path, bool threadSafe) {
    return Digest(__func__, threadSafe, path);
}

std::string vexlcry_sha256(const char* bytes, int len, bool threadSafe) {
    return Digest(__func__, threadSafe, bytes, len);
}

std::string vexlcry_sha256(const std::string& text, bool threadSafe) {
    return vexlcry_sha256(text.data(), Length(text), threadSafe);
}

std::string vexlcry_sha256File(const std::string& path, bool threadSafe) {
    return Digest(__func__, threadSafe, path);
}

std::string vexlcry_desEcbEncrypt(const std::string& clearText, const std::string& key, bool threadSafe) {
    // Padding may add up to one block: 16 clear bytes get a buffer of 24.
    return CipherText(Transform(__func__, Length(clearText) + kDesBlock, threadSafe, clearText, key), threadSafe);
}

std::string vexlcry_desEcbDecrypt(const std::string& cipherText, const std::string& key, bool threadSafe) {
    const std::string bytes = vexlcry_base64Decode(cipherText, true, threadSafe);
    // The length goes along because cipher bytes may contain zeros, at which a C string would end.
    return Transform(__func__, Length(bytes), threadSafe, bytes, Length(bytes), key);
}

std::string vexlcry_desEcbEncryptDefault(const std::string& clearText, bool threadSafe) {
    return CipherText(Transform(__func__, Length(clearText) + kDesBlock, threadSafe, clearText), threadSafe);
}

std::string vexlcry_desEcbDecryptDefault(const std::string& cipherText, bool threadSafe) {
    const std::string bytes = vexlcry_base64Decode(cipherText, true, threadSafe);
    Log::Info("!!!!! byBase64De.Length = {}", Length(cipherText));
    Log::Info("!!!!! byDesDe.Length = {}", Length(bytes));
    Log::Info("!!!!! nBase64Len = {}", Length(bytes));
    return Transform(__func__, Length(bytes), threadSafe, bytes, Length(bytes));
}

}  // namespace vorn::Vexl::CryNative
