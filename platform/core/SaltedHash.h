#pragma once
// A secret kept only as a salted, stretched hash in one line of text:
//   pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>
// Checking a typed secret against such a line never needs the secret itself.
#include <string>
#include <string_view>

class SaltedHash {
public:
  static constexpr int kDefaultIterations = 20000;

  // A fresh random salt each time, so equal secrets give different lines. An empty secret has
  // no hash: the result is empty.
  static std::string Make(std::string_view secret, int iterations = kDefaultIterations);
  // Make with a given salt (bytes), for reproducible lines.
  static std::string MakeWithSalt(std::string_view secret, std::string_view salt, int iterations);
  // True when `typed` is the secret the line was made from. An empty or malformed line, or an
  // empty `typed`, never matches.
  static bool Matches(std::string_view line, std::string_view typed);
  // True when the line has the form Make writes.
  static bool IsWellFormed(std::string_view line);
};
