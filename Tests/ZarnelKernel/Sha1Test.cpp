// SHA-1 against the FIPS 180 test vectors and against OpenSSL's libcrypto.

#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string HexOf(const std::string& message) {
    zk::Sha1 sha;
    sha.Update(message.data(), message.size());
    sha.Final();
    return sha.HexDigest();
}

TEST(Sha1, StandardVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
         "mnopqrstnopqrstu",
         "A49B2446A02C645BF419F995B67091253A04A259"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexOf(c.message), c.digest) << c.message.substr(0, 20);

        uint8_t oneShot[zk::Sha1::kDigestSize];
        zk::Sha1Digest(oneShot, c.message.data(), c.message.size());
        EXPECT_EQ(zk::BytesToHex(oneShot, sizeof oneShot), c.digest);
    }
}

TEST(Sha1, MatchesLibcryptoForRandomMessagesFedInRandomPieces) {
    std::mt19937 rng(20240611);
    // Lengths around the block and padding boundaries, then larger ones.
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 130; ++n) lengths.push_back(n);
    for (size_t n : {183u, 191u, 192u, 4095u, 4096u, 65537u, 1000003u}) lengths.push_back(n);

    for (size_t length : lengths) {
        std::vector<uint8_t> message(length);
        for (auto& byte : message) byte = static_cast<uint8_t>(rng());

        uint8_t expected[SHA_DIGEST_LENGTH];
        SHA1(message.data(), message.size(), expected);

        zk::Sha1 sha;
        size_t offset = 0;
        while (offset < length) {
            // Pieces of 0 to 200 bytes, so every buffer fill state is crossed.
            const size_t piece = std::min<size_t>(rng() % 201, length - offset);
            sha.Update(message.data() + offset, piece);
            offset += piece;
        }
        sha.Final();
        ASSERT_EQ(0, std::memcmp(sha.Digest().data(), expected, sizeof expected)) << "length " << length;
        EXPECT_EQ(sha.HexDigest(), zk::BytesToHex(expected, sizeof expected));
    }
}

TEST(Sha1, ResetStartsAFreshDigest) {
    zk::Sha1 sha;
    sha.Update("something else entirely", 24);
    sha.Final();
    const std::string first = sha.HexDigest();

    sha.Reset();
    sha.Update("abc", 3);
    sha.Final();
    EXPECT_EQ(sha.HexDigest(), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_NE(first, sha.HexDigest());
}

}  // namespace
