/*
 * Makes and checks lines of the form scheme$iterations$salt-hex$hash-hex, where the hash is PBKDF2
 * over SHA-256 of the secret and salt. Make draws a random salt for MakeWithSalt. Matches parses a
 * stored line, rejecting anything malformed or out of bounds. It then derives again from the typed
 * text and compares in time independent of where bytes differ. IsWellFormed runs only the parse.
 */
#include "platform/core/SaltedHash.h"

#include <charconv>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/Sha256.h"

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr char kSeparator = '$';
// 16 salt bytes are written as 32 hex digits; lines read back may carry 8 to 64.
constexpr int kSaltBytes = 16;
constexpr int kMinSaltBytes = 8, kMaxSaltBytes = 64;
// Bounds a line from a file may ask for, so a doctored file cannot stall the program.
constexpr int kMaxIterations = 1000000;

// salt and hash hold raw bytes decoded from hex.
struct Parsed {
  int iterations;
  std::string salt;
  std::string hash;
};

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0F];
  }
  return hex;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Lowercase only, as ToHex writes; an uppercase digit rejects the line.
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(kSeparator, start);
    // With no separator left, end is npos and substr takes the rest; "a$$b" splits into "a", "",
    // "b".
    fields.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::optional<Parsed> Parse(std::string_view line) {
  const std::vector<std::string_view> f = Split(line);
  // Exactly four fields, so a stray '$' anywhere changes the count and rejects the line.
  if (f.size() != 4 || f[0] != kScheme) return std::nullopt;
  int iterations = 0;
  const auto [end, error] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), iterations);
  // The whole field must be digits: "12x", "+5" or an empty field fail here.
  if (error != std::errc() || end != f[1].data() + f[1].size()) return std::nullopt;
  if (iterations < 1 || iterations > kMaxIterations) return std::nullopt;
  std::optional<std::string> salt = FromHex(f[2]), hash = FromHex(f[3]);
  if (!salt || !hash) return std::nullopt;
  const int saltBytes = static_cast<int>(salt->size());
  if (saltBytes < kMinSaltBytes || saltBytes > kMaxSaltBytes) return std::nullopt;
  if (hash->size() != Sha256::kDigestBytes) return std::nullopt;
  return Parsed{iterations, std::move(*salt), std::move(*hash)};
}

std::string Derive(std::string_view secret, std::string_view salt, int iterations) {
  const std::vector<std::uint8_t> key = Sha256::Pbkdf2(secret, salt, iterations, Sha256::kDigestBytes);
  return {key.begin(), key.end()};
}

// Takes as long whatever the first difference.
bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace

std::string SaltedHash::Make(std::string_view secret, int iterations) {
  std::random_device random;
  std::string salt;
  // Each call yields an unsigned int; its low byte becomes one salt byte.
  for (int i = 0; i < kSaltBytes; ++i) salt += static_cast<char>(random() & 0xFF);
  return MakeWithSalt(secret, salt, iterations);
}

std::string SaltedHash::MakeWithSalt(std::string_view secret, std::string_view salt, int iterations) {
  // An empty secret gives an empty line, which never parses. iterations is not bounded here, but
  // only lines with 1 to kMaxIterations parse later.
  if (secret.empty()) return {};
  std::string line(kScheme);
  line += kSeparator + std::to_string(iterations) + kSeparator + ToHex(salt) + kSeparator;
  line += ToHex(Derive(secret, salt, iterations));
  return line;
}

bool SaltedHash::Matches(std::string_view line, std::string_view typed) {
  // An empty entry never matches, whatever the line.
  if (typed.empty()) return false;
  const std::optional<Parsed> parsed = Parse(line);
  if (!parsed) return false;
  // Derive gives exactly kDigestBytes, the size Parse required, so every byte is compared.
  return SameBytes(Derive(typed, parsed->salt, parsed->iterations), parsed->hash);
}

bool SaltedHash::IsWellFormed(std::string_view line) { return Parse(line).has_value(); }
