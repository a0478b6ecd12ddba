/*
 * Converts between UTF-8 and GBK with iconv, and skips the converter for pure ASCII, which reads
 * the same in both. Each direction has a thread-local Converter that is reset before every call.
 * Its loop drains output through a fixed buffer and hands each undecodable spot to a callback that
 * appends a substitute and says how far to skip. GbkFittingHead converts one UTF-8 character at a
 * time to learn its GBK width. A thread-local counter tallies every byte offered for conversion to
 * GBK.
 */
#include "platform/core/Gbk.h"

#include <cerrno>
#include <iconv.h>
#include <algorithm>

namespace {

constexpr const char* kGbk = "CP936";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// ASCII reads the same in GBK and in UTF-8: such a text needs no converter, and most names are.
bool IsAscii(const char* text, size_t length) {
  return std::all_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One iconv descriptor per direction and thread: descriptors carry state and are not thread-safe.
class Converter {
public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; on a byte sequence it cannot convert it calls onBad, which
  // writes a substitute and says how many input bytes to skip.
  template <typename OnBad>
  std::string Convert(const char* in, size_t length, OnBad onBad) {
    std::string out;
    if (m_cd == reinterpret_cast<iconv_t>(-1)) return out;
    // Clears shift state left by an earlier, possibly failed, call on this thread.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    // iconv wants char** but only reads the input.
    char* src = const_cast<char*>(in);
    size_t left = length;
    char buffer[256];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      const size_t r = iconv(m_cd, &src, &left, &dst, &room);
      // Keeps what was converted even when iconv then stopped on an error.
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r != static_cast<size_t>(-1)) continue;
      // E2BIG only means the buffer filled; it was just emptied, so go round again.
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: the callback picks the skip, capped at what is left; it must return at
      // least 1 for the loop to advance.
      const size_t skip = std::min(left, onBad(src, left, out));
      src += skip;
      left -= skip;
    }
    return out;
  }

private:
  iconv_t m_cd;
};

thread_local size_t t_utf8BytesConverted = 0;

size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A continuation or invalid lead byte counts as one byte, so a walk still moves on.
  return 1;
}

// Bytes GBK needs for the one UTF-8 character, 0 when it has none for it.
size_t GbkCharacterBytes(const char* character, size_t length) {
  // Counted before the ASCII shortcut, so ASCII bytes are tallied too.
  t_utf8BytesConverted += length;
  if (length == 1 && static_cast<unsigned char>(*character) < 0x80) return 1;
  thread_local Converter toGbk(kGbk, kUtf8);
  bool held = true;
  // Any failure marks the character as one GBK cannot hold; skipping everything left ends the
  // loop.
  const std::string bytes = toGbk.Convert(character, length, [&held](const char*, size_t left, std::string&) {
    held = false;
    return left;
  });
  return held ? bytes.size() : 0;
}

}  // namespace

size_t Utf8BytesConvertedToGbk() { return t_utf8BytesConverted; }

std::string Utf8ToGbk(const CString& text) {
  t_utf8BytesConverted += static_cast<size_t>(text.GetLength());
  if (IsAscii(text.GetString(), static_cast<size_t>(text.GetLength()))) return text.str();
  thread_local Converter toGbk(kGbk, kUtf8);
  return toGbk.Convert(text.GetString(), static_cast<size_t>(text.GetLength()),
                       [](const char* at, size_t left, std::string& out) {
                         out += '?';
                         // Skips the whole bad sequence, at least one byte, so a three-byte
                         // character GBK lacks becomes one '?'.
                         return std::max<size_t>(1, std::min(left, Utf8SequenceLength(static_cast<unsigned char>(*at))));
                       });
}

CString GbkToUtf8(const char* bytes, size_t length) {
  if (IsAscii(bytes, length)) return CString(std::string_view(bytes, length));
  thread_local Converter fromGbk(kUtf8, kGbk);
  return CString(fromGbk.Convert(bytes, length, [](const char*, size_t, std::string& out) {
    out += kReplacement;
    // Skips one byte so that the next byte is tried again as the start of a character.
    return size_t{1};
  }));
}

std::string GbkCut(const std::string& gbk, size_t maxBytes) {
  size_t end = 0;
  while (end < gbk.size()) {
    // A lead byte at the very end counts as one. With maxBytes 3 over 'A', pair, pair, the cut
    // keeps 'A' and the first pair.
    const size_t width = IsGbkLeadByte(static_cast<unsigned char>(gbk[end])) && end + 1 < gbk.size() ? 2 : 1;
    if (end + width > maxBytes) break;
    end += width;
  }
  return gbk.substr(0, end);
}

size_t GbkFittingHead(std::string_view utf8, size_t maxBytes) {
  size_t taken = 0;
  size_t gbkBytes = 0;
  while (taken < utf8.size()) {
    const size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[taken]));
    if (taken + length > utf8.size()) break;
    const size_t width = GbkCharacterBytes(utf8.data() + taken, length);
    // Stops at the first character GBK cannot hold rather than skipping it.
    if (width == 0 || gbkBytes + width > maxBytes) break;
    gbkBytes += width;
    taken += length;
  }
  return taken;
}
