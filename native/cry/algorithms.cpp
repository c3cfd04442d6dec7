/*
 * Wraps OpenSSL's digests, Base64, DES and RSA in functions that take and return byte strings.
 * Objects from OpenSSL go straight into owners, so an exception on any later step still frees
 * them. Output buffers are made large enough beforehand and then cut to the length that OpenSSL
 * reports. RSA keys come and go as PEM text and are parsed anew for each call.
 */
#include "cry/algorithms.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <array>
#include <memory>

#include "common/boundary.h"

namespace vexl {
namespace {

constexpr int kDesBlock = 8;

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
    Require(object != nullptr, "OpenSSL gave no object");
    return {object, free};
}

// OpenSSL reports failure as 0 in some calls and as a negative number in others, so only a
// positive result passes.
void Check(int result) {
    Require(result > 0, "OpenSSL failed");
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

/// DES is in the legacy provider. A context of its own keeps that from the rest of the process, and from its TLS.
const EVP_CIPHER* DesCipher() {
    // The order matters: statics are destroyed in reverse, so the cipher goes before its provider,
    // and the provider before the context that holds both.
    static const auto context = Own(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free);
    static const auto provider = Own(OSSL_PROVIDER_load(context.get(), "legacy"), OSSL_PROVIDER_unload);
    static const auto cipher = Own(EVP_CIPHER_fetch(context.get(), "DES-ECB", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

template <class Write>
std::string ToPem(Write write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's own memory, so it is copied into the result before `memory`
    // frees it.
    return {text, static_cast<size_t>(length)};
}

// The public and the private reader share one signature, so either fits `read`. Text that holds no
// such key, or a locked one, gives null, and `Own` throws.
auto FromPem(std::string_view pem, decltype(&PEM_read_bio_PUBKEY) read) {
    // Without this OpenSSL would ask on the terminal for the password of a locked key.
    const auto noPassword = [](char*, int, int, void*) { return -1; };
    const auto memory = Own(BIO_new_mem_buf(pem.data(), Length(pem)), BIO_free);
    auto key = Own(read(memory.get(), nullptr, noPassword, nullptr), EVP_PKEY_free);
    Require(EVP_PKEY_get_bits(key.get()) <= OPENSSL_RSA_MAX_MODULUS_BITS, "key too long");
    return key;
}

// Handles a single block. OAEP with its default SHA-1 takes 42 bytes of it: a 2048-bit key makes
// blocks of 256 bytes, which carry at most 214 bytes of payload. A longer payload makes OpenSSL
// fail, and `Check` throws.
std::string RsaBlock(Direction direction, EVP_PKEY* key, std::string_view input) {
    const bool encrypts = direction == Direction::Encrypt;
    const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    Check((encrypts ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init)(context.get()));
    Check(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING));
    std::string output(EVP_PKEY_get_size(key), '\0');
    size_t length = output.size();
    Check((encrypts ? EVP_PKEY_encrypt : EVP_PKEY_decrypt)(context.get(), Raw(output), &length, Raw(input.data()),
                                                           input.size()));
    return output.substr(0, length);
}

}  // namespace

std::string HexDigest(const char* algorithm, std::istream& input) {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(EVP_DigestInit(context.get(), EVP_get_digestbyname(algorithm)));
    std::array<char, 16384> chunk;
    // The last, short read sets the stream's fail bit, so the loop goes by the count instead:
    // 20000 bytes arrive as 16384 and then 3616. A stream that never opened also ends the loop,
    // but without `eof`, and is refused below.
    while (input.read(chunk.data(), chunk.size()).gcount() > 0) {
        Check(EVP_DigestUpdate(context.get(), chunk.data(), input.gcount()));
    }
    Require(input.eof() && !input.bad(), "cannot read the input");
    std::string digest(EVP_MD_CTX_get_size(context.get()), '\0');
    Check(EVP_DigestFinal(context.get(), Raw(digest), nullptr));

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned, or one above 127 would give a negative index. 0x2f gives "2f".
    for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

std::string EncodeBase64(std::string_view bytes, bool inLines) {
    // A multiple of three, so that only the last piece can end in padding and the pieces join into
    // one valid text. 100 bytes give 64, 64 and 8 characters.
    constexpr size_t kBytesPerLine = 48;
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        const std::string_view piece = bytes.substr(at, kBytesPerLine);
        std::string line(2 * kBytesPerLine, '\0');
        text.append(line, 0, EVP_EncodeBlock(Raw(line), Raw(piece.data()), Length(piece)));
        if (inLines) text += '\n';
    }
    return text;
}

std::string DecodeBase64(std::string_view text, bool inLines) {
    // OpenSSL's decoder skips line breaks, so text that must be a single line has to be checked
    // here.
    Require(inLines || text.find_first_of("\r\n") == text.npos, "line break in Base64");
    // OpenSSL takes a hyphen for the end of the text, and would pass over whatever follows.
    Require(text.find('-') == text.npos, "not Base64");
    const auto context = Own(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());
    std::string bytes(text.size() + 3, '\0');
    int body = 0;
    int tail = 0;
    // Here 0 is a success too, given when the data has ended, so `Check` would not do.
    Require(EVP_DecodeUpdate(context.get(), Raw(bytes), &body, Raw(text.data()), Length(text)) >= 0, "not Base64");
    // Throws if the text stops inside a group of four characters, as "QUJ" does.
    Check(EVP_DecodeFinal(context.get(), Raw(bytes) + body, &tail));
    return bytes.substr(0, body + tail);
}

std::string DesEcb(Direction direction, std::string_view input, std::string key) {
    Require(!key.empty(), "no key");
    // A short key is filled up with zero bytes and a long one is cut: of ten bytes, the last two
    // have no effect.
    key.resize(kDesBlock);
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex2(context.get(), DesCipher(), Raw(key), nullptr, direction == Direction::Encrypt, nullptr));
    // Padding adds one to eight bytes, so 5 bytes encrypt to 8, and 8 bytes to 16. Decrypting
    // fails in the final step if the input is not whole blocks or its padding is wrong.
    std::string output(input.size() + kDesBlock, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Raw(output), &body, Raw(input.data()), Length(input)));
    Check(EVP_CipherFinal_ex(context.get(), Raw(output) + body, &tail));
    return output.substr(0, body + tail);
}

RsaKeyPair GenerateRsaKeys(int bits) {
    // OpenSSL takes the length as an unsigned size, in which a negative number would turn huge.
    Require(bits > 0 && bits <= OPENSSL_RSA_MAX_MODULUS_BITS, "bad key length");
    const auto key = Own(EVP_RSA_gen(bits), EVP_PKEY_free);
    return {ToPem([&](BIO* to) { return PEM_write_bio_PUBKEY(to, key.get()); }), ToPem([&](BIO* to) {
                return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

std::string RsaEncrypt(std::string_view publicPem, std::string_view payload) {
    return RsaBlock(Direction::Encrypt, FromPem(publicPem, PEM_read_bio_PUBKEY).get(), payload);
}

// The block comes without a length: as many bytes are read as the key's modulus has, 256 for 2048
// bits, and the caller must provide them all.
std::string RsaDecrypt(std::string_view privatePem, const char* block) {
    const auto key = FromPem(privatePem, PEM_read_bio_PrivateKey);
    return RsaBlock(Direction::Decrypt, key.get(), Bytes(block, EVP_PKEY_get_size(key.get())));
}

}  // namespace vexl
