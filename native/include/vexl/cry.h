/// vexlcry: digests, Base64, RSA and DES. Any thread may call it.
/// An entry with a buffer returns the bytes written, or -1 when it fails or they do not fit.
/// A NUL follows them where there is room.
#pragma once
#include "vexl/export.h"

VEXL_ENTRY int vexlcry_install(void);
/// Forgets the library's own key.
VEXL_ENTRY int vexlcry_uninstall(void);
/// Sets the library's own DES key; the two `Default` entries fail without one.
VEXL_ENTRY int vexlcry_setDefaultKey(const char* key);

/// Makes a key pair as NUL-terminated PEM texts and returns 0. An empty path means no file.
/// Only its owner can read the private key's file.
VEXL_ENTRY int vexlcry_rsaGenKey(int bits, char* pubKey, int pubLen, char* priKey, int priLen, const char* pubFilePath,
                                 const char* priFilePath);
/// One block with OAEP padding, so `payload` is at least 42 bytes shorter than the key.
VEXL_ENTRY int vexlcry_rsaPubEncrypt(char* out, int bufLen, const char* publicKey, const char* payload, int isFile);
/// Reads as many bytes of `encrypted` as the key is long: at most 2048.
VEXL_ENTRY int vexlcry_rsaPriDecrypt(char* out, int bufLen, const char* privateKey, const char* encrypted, int isFile);

/// With `acceptNewLine`, a line feed ends every 64 characters and the text.
VEXL_ENTRY int vexlcry_base64Encode(char* out, int bufLen, const char* in, int inLen, int acceptNewLine);
VEXL_ENTRY int vexlcry_base64Decode(char* out, int bufLen, const char* in, int acceptNewLine);

/// Lower-case hexadecimal.
VEXL_ENTRY int vexlcry_md5(const char* src, int srcLen, char* hex, int hexLen);
VEXL_ENTRY int vexlcry_sha256(const char* src, int srcLen, char* hex, int hexLen);
VEXL_ENTRY int vexlcry_md5File(const char* srcFile, char* hex, int hexLen);
VEXL_ENTRY int vexlcry_sha256File(const char* srcFile, char* hex, int hexLen);

/// PKCS #7 padding. The key is the first eight bytes of `key`, filled up with zeros.
VEXL_ENTRY int vexlcry_desEcbEncrypt(char* out, int bufLen, const char* clearText, const char* key);
VEXL_ENTRY int vexlcry_desEcbDecrypt(char* out, int bufLen, const char* cipherText, int cipherTextLen, const char* key);
VEXL_ENTRY int vexlcry_desEcbEncryptDefault(char* out, int bufLen, const char* clearText);
VEXL_ENTRY int vexlcry_desEcbDecryptDefault(char* out, int bufLen, const char* cipherText, int cipherTextLen);
