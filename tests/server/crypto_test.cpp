/*
 * Checks digests, Base64, DES and RSA against published vectors and against the openssl command,
 * which must be installed where the tests run. Each test runs twice, with mThreadSafe false and
 * true, and passes the flag to the calls that take it. Data goes to and from openssl through the
 * files "in" and "out" in a temporary folder. Input that cannot be processed is expected to give
 * an empty string, and a key pair that cannot be made gives false.
 */
#include "framework/config/game_config.h"
#include "server/native/cry_native.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vorn::Vexl::CryNative {
namespace {

/// Runs with the shared buffer and with buffers of its own.
class Crypto : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    /// The output of the openssl command, run in the test's folder on `input`.
    std::string OpenSsl(const std::string& arguments, const std::string& input) const {
        // The input goes through a file, so zero bytes and quotes never meet the shell. The change
        // of folder lets the arguments name key files without a path.
        mFolder.Write("in", input);
        EXPECT_EQ(std::system(fmt::format("cd '{}' && openssl {} <in >out", File(""), arguments).c_str()), 0);
        return mFolder.Read("out");
    }

    std::string File(const char* name) const { return mFolder.Path() / name; }

    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
    const bool mThreadSafe = GetParam();
    TempFolder mFolder;
};

INSTANTIATE_TEST_SUITE_P(ThreadSafe, Crypto, testing::Bool());

TEST_P(Crypto, DigestsMatchThePublishedVectors) {
    // RFC 1321 and FIPS 180-2
    EXPECT_EQ(vexlcry_md5("", mThreadSafe), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(vexlcry_md5("message digest", mThreadSafe), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(vexlcry_sha256("abc", mThreadSafe), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    mFolder.Write("million", std::string(1'000'000, 'a'));
    EXPECT_EQ(vexlcry_md5File(File("million"), mThreadSafe), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(vexlcry_sha256File(File("million"), mThreadSafe),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(vexlcry_md5File(File("absent"), mThreadSafe), "");
    // An empty name gives the folder itself, which can be no more hashed than a missing file.
    EXPECT_EQ(vexlcry_md5File(File(""), mThreadSafe), "");
}

TEST_P(Crypto, Base64MatchesThePublishedVectorsAndOpenSslsLines) {
    // RFC 4648
    for (const auto& [bytes, text] : {std::pair<std::string, std::string>{"", ""},
                                      {"f", "Zg=="},
                                      {"fo", "Zm8="},
                                      {"foo", "Zm9v"},
                                      {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(vexlcry_base64Encode(bytes.data(), bytes.size(), false, mThreadSafe), text);
        EXPECT_EQ(vexlcry_base64Decode(text, false, mThreadSafe), bytes);
    }
    std::string large(20'000, '\0');
    // Since 7 is odd, the values 0, 7, 14 and so on pass through all 256 bytes before they repeat.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
    for (const bool inLines : {true, false}) {
        // Without -A openssl breaks the text after 64 characters and ends the last line too. The
        // 20,000 bytes become 26,668 characters, so 417 lines.
        const std::string text = OpenSsl(inLines ? "base64" : "base64 -A", large);
        EXPECT_EQ(vexlcry_base64Encode(large.data(), large.size(), inLines, mThreadSafe), text);
        EXPECT_EQ(vexlcry_base64Decode(text, inLines, mThreadSafe), large);
    }
    // In turn a stray character, missing padding, a sign of the URL alphabet, and a line break
    // where none is allowed.
    for (const char* bad : {"Zm9v!", "Zm9", "Zm9v-Zm9v", "Zm9v\nYmFy"}) {
        EXPECT_EQ(vexlcry_base64Decode(bad, false, mThreadSafe), "") << bad;
    }
}

TEST_P(Crypto, DesMatchesThePublishedVectorAndOpenSsl) {
    // FIPS 81
    const std::string cipher = vexlcry_desEcbEncrypt("Now is t", "\x01\x23\x45\x67\x89\xab\xcd\xef", mThreadSafe);
    // The text fills one block exactly, so padding adds a second one. The published vector covers
    // only the first 8 bytes.
    EXPECT_EQ(vexlcry_base64Decode(cipher, true, mThreadSafe).substr(0, 8), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15");

    // Less than a block, exactly one, and many: 300 bytes are padded to 304, which makes 408
    // characters of Base64 on 7 lines.
    for (const std::string& text : {std::string("x"), std::string("eight by"), std::string(300, 'z')}) {
        const std::string expected =
            OpenSsl("enc -provider legacy -provider default -des-ecb -a -K 3132333435363738", text);
        EXPECT_EQ(vexlcry_desEcbEncrypt(text, "12345678", mThreadSafe), expected);
        EXPECT_EQ(vexlcry_desEcbDecrypt(expected, "12345678", mThreadSafe), text);
    }
    // Good Base64, but its three bytes are no whole block.
    EXPECT_EQ(vexlcry_desEcbDecrypt("Zm9v", "12345678", mThreadSafe), "");
}

TEST_P(Crypto, TheLibrarysOwnKeyComesFromTheSettings) {
    GameConfig::Instance().desKey = "our key";
    vexlcry_install();
    const std::string cipher = vexlcry_desEcbEncryptDefault("secret", mThreadSafe);
    // The key has seven bytes where DES takes eight, so both ways of passing it must complete it
    // alike.
    EXPECT_EQ(vexlcry_desEcbDecrypt(cipher, "our key", mThreadSafe), "secret");
    EXPECT_EQ(vexlcry_desEcbDecryptDefault(cipher, mThreadSafe), "secret");

    vexlcry_uninstall();
    EXPECT_EQ(vexlcry_desEcbEncryptDefault("secret", mThreadSafe), "");
}

TEST_P(Crypto, RsaWorksWithOpenSslInBothDirections) {
    using std::filesystem::perms;
    // The file exists beforehand and is open to everybody, so the check below shows that its
    // permissions are narrowed and not just set on creation.
    std::filesystem::permissions(mFolder.Write("private.pem", "old"), perms::all);
    std::string pubKey;
    std::string priKey;
    ASSERT_TRUE(vexlcry_rsaGenKey(2048, pubKey, priKey, File("public.pem"), File("private.pem")));
    EXPECT_EQ(mFolder.Read("private.pem"), priKey);
    EXPECT_EQ(std::filesystem::status(File("private.pem")).permissions(), perms::owner_read | perms::owner_write);

    // With true the first argument is the path of a key file, with false it is the key's own text.
    const std::string ours = vexlcry_rsaPubEncrypt(File("public.pem"), "hi", true, mThreadSafe);
    EXPECT_EQ(OpenSsl("pkeyutl -decrypt -inkey private.pem -pkeyopt rsa_padding_mode:oaep", OpenSsl("base64 -d", ours)),
              "hi");
    const std::string theirs =
        OpenSsl("pkeyutl -encrypt -pubin -inkey public.pem -pkeyopt rsa_padding_mode:oaep", "ho");
    EXPECT_EQ(vexlcry_rsaPriDecrypt(priKey, OpenSsl("base64", theirs), false, mThreadSafe), "ho");

    // A 2048-bit key handles 256 bytes at most, so 300 cannot fit.
    EXPECT_EQ(vexlcry_rsaPubEncrypt(pubKey, std::string(300, 'x'), false, mThreadSafe), "");
    EXPECT_EQ(vexlcry_rsaPubEncrypt("no key", "hi", false, mThreadSafe), "");
    EXPECT_EQ(vexlcry_rsaPriDecrypt(priKey, "Zg==", false, mThreadSafe), "");
    EXPECT_FALSE(vexlcry_rsaGenKey(16, pubKey, priKey, "", ""));
}

}  // namespace
}  // namespace vorn::Vexl::CryNative
