/*
 * Implements the C entry points of the crypto library as a thin layer over the algorithms. Bodies
 * run inside Guarded, because the algorithms report failure by throwing and a C caller needs a
 * return code. Arguments come in through Text, Bytes or Pem, and results leave through CopyOut or
 * CopyTextOut into the caller's buffer. The one piece of shared state is the default DES key, kept
 * behind a mutex and handed out as a copy.
 */
#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include "common/boundary.h"
#include "cry/algorithms.h"
#include "vexl/cry.h"

using namespace vexl;

namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kReadableByAll = 0644;

// Guards sDefaultKey; both the setter and DefaultKey hold it.
std::mutex sKeyMutex;
std::string sDefaultKey;

// Returns a copy made under the lock, so a key set at the same moment cannot change the string
// that a running cipher reads.
std::string DefaultKey() {
    const std::scoped_lock lock(sKeyMutex);
    return sDefaultKey;
}

void WriteKeyFile(const std::string& path, const std::string& pem, mode_t mode) {
    // An empty path is not an error, which lets vexlcry_rsaGenKey deliver through the buffers
    // alone.
    if (path.empty()) return;
    // A new file of our own, renamed over the old one: whoever had the old file open never sees the new key,
    // and a link at the path is replaced rather than followed.
    std::string temporary = path + ".XXXXXX";
    // mkostemp writes the chosen name over the six X's, so temporary holds the real path for
    // rename and unlink. The file starts out readable by its owner only, and it lies in the
    // target's directory, which keeps the rename within one file system.
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    Require(file >= 0, "cannot make the key file");
    // fchmod sets the exact mode whatever the umask is. A short write counts as a failure, and
    // cmp_equal keeps a result of -1 from being converted to a huge unsigned size.
    const bool written = fchmod(file, mode) == 0 && std::cmp_equal(write(file, pem.data(), pem.size()), pem.size());
    // Closes even after a failed write, so the descriptor is not leaked; the result counts because
    // close can report a late write error.
    const bool closed = close(file) == 0;
    // The rename is tried only once the whole text is written and closed. On failure the temporary
    // file goes and the old key file stays as it was.
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        Require(false, "cannot write the key file");
    }
}

// With isFile set, key is a path and the file's content is the PEM text. A file that cannot be
// opened yields an empty text here, not an exception.
std::string Pem(const char* key, int isFile) {
    if (!isFile) return Text(key);
    std::ostringstream content;
    content << std::ifstream(Text(key)).rdbuf();
    return content.str();
}

// Wraps the bytes in a stream so that memory and files share HexDigest. SHA256 gives 64
// characters: a hexLen of 64 holds them, and 65 leaves room for the NUL as well.
int DigestOfBytes(const char* algorithm, const char* src, int srcLen, char* hex, int hexLen) {
    return Guarded([&] {
        std::istringstream input{std::string(Bytes(src, srcLen))};
        return CopyOut(HexDigest(algorithm, input), hex, hexLen);
    });
}

int DigestOfFile(const char* algorithm, const char* path, char* hex, int hexLen) {
    return Guarded([&] {
        std::ifstream input(Text(path), std::ios::binary);
        return CopyOut(HexDigest(algorithm, input), hex, hexLen);
    });
}

}  // namespace

// OPENSSL_init_crypto returns 1 for success, the reverse of the convention here, hence the
// mapping.
int vexlcry_install() {
    return OPENSSL_init_crypto(0, nullptr) ? 0 : kRefused;
}

int vexlcry_uninstall() {
    return vexlcry_setDefaultKey("");
}

int vexlcry_setDefaultKey(const char* key) {
    return Guarded([&] {
        const std::scoped_lock lock(sKeyMutex);
        sDefaultKey = Text(key);
    });
}

int vexlcry_rsaGenKey(int bits, char* pubKey, int pubLen, char* priKey, int priLen, const char* pubFilePath,
                      const char* priFilePath) {
    return Guarded([&] {
        // One pair feeds both the buffers and the files, so they hold the same keys. An exception
        // in one step skips the steps after it.
        const RsaKeyPair keys = GenerateRsaKeys(bits);
        CopyTextOut(keys.publicPem, pubKey, pubLen);
        CopyTextOut(keys.privatePem, priKey, priLen);
        WriteKeyFile(Text(pubFilePath), keys.publicPem, kReadableByAll);
        WriteKeyFile(Text(priFilePath), keys.privatePem, kOwnerOnly);
    });
}

// The payload ends at its first NUL. With a 2048-bit key, 256 bytes long, it can have at most 256
// - 42 = 214 bytes.
int vexlcry_rsaPubEncrypt(char* out, int bufLen, const char* publicKey, const char* payload, int isFile) {
    return Guarded([&] { return CopyOut(RsaEncrypt(Pem(publicKey, isFile), Text(payload)), out, bufLen); });
}

// The block may contain zero bytes, so it is passed on as a bare pointer and the key decides how
// much is read: the caller must supply 256 bytes for a 2048-bit key.
int vexlcry_rsaPriDecrypt(char* out, int bufLen, const char* privateKey, const char* encrypted, int isFile) {
    return Guarded([&] { return CopyOut(RsaDecrypt(Pem(privateKey, isFile), encrypted), out, bufLen); });
}

// With line feeds, 49 bytes become 68 characters in two lines, 70 bytes in all.
int vexlcry_base64Encode(char* out, int bufLen, const char* in, int inLen, int acceptNewLine) {
    return Guarded([&] { return CopyOut(EncodeBase64(Bytes(in, inLen), acceptNewLine), out, bufLen); });
}

int vexlcry_base64Decode(char* out, int bufLen, const char* in, int acceptNewLine) {
    return Guarded([&] { return CopyOut(DecodeBase64(Text(in), acceptNewLine), out, bufLen); });
}

int vexlcry_md5(const char* src, int srcLen, char* hex, int hexLen) {
    return DigestOfBytes("MD5", src, srcLen, hex, hexLen);
}

int vexlcry_sha256(const char* src, int srcLen, char* hex, int hexLen) {
    return DigestOfBytes("SHA256", src, srcLen, hex, hexLen);
}

int vexlcry_md5File(const char* srcFile, char* hex, int hexLen) {
    return DigestOfFile("MD5", srcFile, hex, hexLen);
}

int vexlcry_sha256File(const char* srcFile, char* hex, int hexLen) {
    return DigestOfFile("SHA256", srcFile, hex, hexLen);
}

// Padding is always added, so a text of 8 bytes gives 16. The result may contain zero bytes, which
// is why decryption takes a length.
int vexlcry_desEcbEncrypt(char* out, int bufLen, const char* clearText, const char* key) {
    return Guarded([&] { return CopyOut(DesEcb(Direction::Encrypt, Text(clearText), Text(key)), out, bufLen); });
}

int vexlcry_desEcbDecrypt(char* out, int bufLen, const char* cipherText, int cipherTextLen, const char* key) {
    return Guarded(
        [&] { return CopyOut(DesEcb(Direction::Decrypt, Bytes(cipherText, cipherTextLen), Text(key)), out, bufLen); });
}

int vexlcry_desEcbEncryptDefault(char* out, int bufLen, const char* clearText) {
    // The outer Guarded covers the copying of the key. The copy lives until the inner call has
    // returned, so its c_str stays valid.
    return Guarded([&] { return vexlcry_desEcbEncrypt(out, bufLen, clearText, DefaultKey().c_str()); });
}

int vexlcry_desEcbDecryptDefault(char* out, int bufLen, const char* cipherText, int cipherTextLen) {
    return Guarded([&] { return vexlcry_desEcbDecrypt(out, bufLen, cipherText, cipherTextLen, DefaultKey().c_str()); });
}
