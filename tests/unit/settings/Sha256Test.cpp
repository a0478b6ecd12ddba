// Published test vectors: FIPS 180-4 examples, RFC 4231 (HMAC) and RFC 7914 section 11 (PBKDF2).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SaltedHash.h"
#include "platform/core/Sha256.h"

namespace {

// Writes each byte as two lowercase hex digits, high nibble first. For example, 0xAB becomes "ab".
// It works for std::string as well as for the digest arrays, and an empty input gives an empty
// string.
template <typename Bytes>
std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Reading the elements as unsigned char keeps bytes above 0x7F non-negative. For example, '\xaa'
  // stored as a char is −86, but as an unsigned char it is 170, and 170 >> 4 = 10 gives 'a'.
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0F];
  }
  return hex;
}

}  // namespace

TEST(Sha256, DigestsOfTheStandardMessages) {
  const struct { std::string message; const char* digest; } cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      // 56 bytes: the length no longer fits the first block
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // The failure message gives only the message length, because printing the million-byte message
  // would flood the output.
  for (const auto& c : cases) EXPECT_EQ(Hex(Sha256::Hash(c.message)), c.digest) << c.message.size();

  // Fed in pieces that straddle the blocks it gives the same digest.
  Sha256 pieces;
  // This is a reference into cases, which lives until the end of the test.
  const std::string& message = cases[3].message;
  // The pieces are 1 byte, then 62 bytes ending at 63, then 65 bytes from 63 to 128, crossing the
  // block boundary at 64, then the rest. Update must therefore buffer incomplete 64-byte blocks
  // between calls.
  pieces.Update(message.substr(0, 1));
  pieces.Update(message.substr(1, 62));
  pieces.Update(message.substr(63, 65));
  pieces.Update(message.substr(128));
  EXPECT_EQ(Hex(pieces.Final()), cases[3].digest);
}

TEST(Sha256, HmacAndPbkdf2) {
  // The 20-byte key is shorter than the 64-byte block. The 131-byte key that follows is longer, so
  // Hmac must hash it down before use.
  EXPECT_EQ(Hex(Sha256::Hmac(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Hex(Sha256::Hmac(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  // One round with 64 output bytes needs two 32-byte PBKDF2 blocks, concatenated, so the block
  // counter must advance.
  EXPECT_EQ(Hex(Sha256::Pbkdf2("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(SaltedHash, KeepsOnlyTheHashAndChecksATypedCode) {
  std::string salt;
  // The salt bytes are 0x00 to 0x0F, so the salt field of the line reads 000102…0f. This shows the
  // salt is stored as hex.
  for (int i = 0; i < 16; ++i) salt += static_cast<char>(i);
  // The resulting line has the form scheme$rounds$salt-hex$hash-hex.
  const std::string line = SaltedHash::MakeWithSalt("482913", salt, 1000);
  EXPECT_EQ(line, "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                  "c244b3eb4f25507ed8b8ad789e97c7d8a4cfa28fc257cbd6fe1612f7fcb694a2");
  EXPECT_TRUE(SaltedHash::Matches(line, "482913"));
  // The wrong codes are a changed last digit, a prefix, an extension and the empty string. All of
  // them must fail, so the whole code is compared and not just part of it.
  for (const char* wrong : {"482914", "48291", "4829130", ""}) EXPECT_FALSE(SaltedHash::Matches(line, wrong)) << wrong;

  // Make draws a new salt on each call, so two lines for the same code differ, and both must still
  // match.
  const std::string fresh = SaltedHash::Make("482913", 10);
  EXPECT_NE(fresh, SaltedHash::Make("482913", 10)) << "each hash has its own salt";
  EXPECT_EQ(fresh.find("482913"), std::string::npos);
  EXPECT_TRUE(SaltedHash::Matches(fresh, "482913"));
  // An empty code gives an empty line, not a hash of nothing.
  EXPECT_TRUE(SaltedHash::Make("").empty());
}

TEST(SaltedHash, MalformedLinesNeverMatch) {
  const std::string good = SaltedHash::MakeWithSalt("code", "saltsalt", 3);
  ASSERT_TRUE(SaltedHash::Matches(good, "code"));
  // The hash field is everything after the last '$'.
  const std::string hash = good.substr(good.rfind('$') + 1);
  // The salt field as hex text, kept fixed so that each bad line below differs from a valid line
  // in one field only.
  const char* salt = "7361" "6c74" "7361" "6c74";
  const std::string bad[] = {
      "",
      "code",
      "sha1$3$" + std::string(salt) + "$" + hash,                 // another scheme
      "pbkdf2-sha256$0$" + std::string(salt) + "$" + hash,        // no rounds
      "pbkdf2-sha256$-3$" + std::string(salt) + "$" + hash,
      "pbkdf2-sha256$99999999$" + std::string(salt) + "$" + hash, // a stall
      "pbkdf2-sha256$3x$" + std::string(salt) + "$" + hash,
      "pbkdf2-sha256$3$7361$" + hash,                             // salt too short
      "pbkdf2-sha256$3$" + std::string(salt) + "$" + hash.substr(2),
      "pbkdf2-sha256$3$" + std::string(salt) + "$" + hash + "$",
      "pbkdf2-sha256$3$" + std::string(salt) + "$" + hash.substr(0, 63) + "G",
  };
  // Matches is given the correct code, so a refusal can come only from the line's format.
  for (const std::string& line : bad) {
    EXPECT_FALSE(SaltedHash::IsWellFormed(line)) << line;
    EXPECT_FALSE(SaltedHash::Matches(line, "code")) << line;
  }
}
