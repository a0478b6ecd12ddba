/*
 * Computes SHA-256 by buffering input into 64-byte blocks that Compress folds into an eight-word
 * state; Final pads the tail and writes that state out big-endian. Hmac hashes the padded key
 * twice around the data, and Pbkdf2 chains Hmac calls, XORing them into each 32-byte output block.
 * Every static function works on fresh objects, so no state is shared between calls.
 */
#include "platform/core/Sha256.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> kInitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// n must be from 1 to 31, because a shift by 32 is undefined in C++; every call passes a fixed n
// in that range.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The first byte is the most significant: 01 02 03 04 gives 0x01020304.
std::uint32_t LoadBigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void StoreBigEndian(std::uint32_t v, std::uint8_t* p) {
  for (int i = 3; i >= 0; --i, v >>= 8) p[i] = static_cast<std::uint8_t>(v);
}

std::string_view AsText(const Sha256::Digest& d) {
  return {reinterpret_cast<const char*>(d.data()), d.size()};
}

}  // namespace

Sha256::Sha256() : m_state(kInitialState) {}

void Sha256::Compress(const std::uint8_t* block) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i) w[i] = LoadBigEndian(block + 4 * i);
  // Expands the block's 16 words to 64, each new word mixing four earlier ones.
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
  std::uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
    const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const std::uint32_t result[8] = {a, b, c, d, e, f, g, h};
  // Adding to the state instead of replacing it carries every earlier block into the next.
  for (int i = 0; i < 8; ++i) m_state[i] += result[i];
}

void Sha256::Update(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  m_totalBytes += size;
  // Between calls m_buffered stays below 64: 100 bytes into an empty object compress one block and
  // keep 36.
  while (size > 0) {
    const std::size_t take = std::min(size, kBlockBytes - m_buffered);
    std::memcpy(m_buffer.data() + m_buffered, bytes, take);
    m_buffered += take;
    bytes += take;
    size -= take;
    if (m_buffered == kBlockBytes) {
      Compress(m_buffer.data());
      m_buffered = 0;
    }
  }
}

Sha256::Digest Sha256::Final() {
  // Taken before padding, because the Update calls below also raise m_totalBytes.
  const std::uint64_t bits = m_totalBytes * 8;
  const std::uint8_t marker = 0x80;
  // The 0x80 marker, then zeros until 56 bytes are buffered, leaving room for the length: 3 input
  // bytes take 52 zeros and one block; 60 input bytes fill the block with the marker and 3 zeros,
  // compress it, then take 56 more zeros, two blocks in all.
  Update(&marker, 1);
  const std::uint8_t zero = 0;
  while (m_buffered != kBlockBytes - 8) Update(&zero, 1);
  std::uint8_t length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  Update(length, sizeof length);
  Digest digest;
  for (int i = 0; i < 8; ++i) StoreBigEndian(m_state[i], digest.data() + 4 * i);
  return digest;
}

Sha256::Digest Sha256::Hash(std::string_view data) {
  Sha256 sha;
  sha.Update(data);
  return sha.Final();
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view data) {
  std::array<std::uint8_t, kBlockBytes> block{};
  // A key longer than a block is hashed to 32 bytes; the key, or its hash, is then zero-filled to
  // 64.
  if (key.size() > kBlockBytes) {
    const Digest hashed = Hash(key);
    std::copy(hashed.begin(), hashed.end(), block.begin());
  } else {
    std::memcpy(block.data(), key.data(), key.size());
  }
  std::array<std::uint8_t, kBlockBytes> inner, outer;
  for (int i = 0; i < kBlockBytes; ++i) {
    inner[i] = block[i] ^ 0x36;
    outer[i] = block[i] ^ 0x5c;
  }
  Sha256 in;
  in.Update(inner.data(), inner.size());
  in.Update(data);
  const Digest innerDigest = in.Final();
  Sha256 out;
  out.Update(outer.data(), outer.size());
  out.Update(innerDigest.data(), innerDigest.size());
  return out.Final();
}

std::vector<std::uint8_t> Sha256::Pbkdf2(std::string_view password, std::string_view salt, int iterations,
                                         int length) {
  std::vector<std::uint8_t> derived;
  // A length of 0 or less returns an empty vector.
  iterations = std::max(iterations, 1);
  for (std::uint32_t blockIndex = 1; static_cast<int>(derived.size()) < length; ++blockIndex) {
    std::string first(salt);
    // The block index follows the salt as four big-endian bytes: 00 00 00 01 for the first block.
    for (int shift = 24; shift >= 0; shift -= 8) first += static_cast<char>((blockIndex >> shift) & 0xFF);
    Digest u = Hmac(password, first);
    Digest t = u;
    for (int i = 1; i < iterations; ++i) {
      u = Hmac(password, AsText(u));
      for (int k = 0; k < kDigestBytes; ++k) t[k] ^= u[k];
    }
    // Only the last block is cut short: a length of 40 takes 32 bytes from block 1 and 8 from
    // block 2.
    const int take = std::min(kDigestBytes, length - static_cast<int>(derived.size()));
    derived.insert(derived.end(), t.begin(), t.begin() + take);
  }
  return derived;
}
