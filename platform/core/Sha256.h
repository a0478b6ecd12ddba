#pragma once
// SHA-256 (FIPS 180-4), its HMAC (RFC 2104) and PBKDF2 over that HMAC (RFC 8018): enough to keep
// a secret as a salted, stretched hash and nothing more.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class Sha256 {
public:
  static constexpr int kDigestBytes = 32;
  static constexpr int kBlockBytes = 64;
  using Digest = std::array<std::uint8_t, kDigestBytes>;

  Sha256();
  void Update(const void* data, std::size_t size);
  void Update(std::string_view data) { Update(data.data(), data.size()); }
  // The digest of everything updated so far; the object is spent afterwards.
  Digest Final();

  static Digest Hash(std::string_view data);
  static Digest Hmac(std::string_view key, std::string_view data);
  // `length` bytes derived from the password and salt with `iterations` rounds (at least 1).
  static std::vector<std::uint8_t> Pbkdf2(std::string_view password, std::string_view salt, int iterations,
                                          int length);

private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> m_state;
  std::array<std::uint8_t, kBlockBytes> m_buffer{};
  std::size_t m_buffered = 0;
  std::uint64_t m_totalBytes = 0;
};
