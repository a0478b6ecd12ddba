#pragma once
// Conversion between the program's UTF-8 text and the GBK (code page 936) bytes that names take on
// the wire and in preset files.
#include <string>
#include <string_view>

#include "platform/core/CString.h"

// UTF-8 text to GBK bytes. A character GBK cannot hold becomes '?', as the original program's
// conversion did.
std::string Utf8ToGbk(const CString& text);

// GBK bytes to UTF-8 text. Bytes that do not decode become U+FFFD; nothing is dropped silently.
CString GbkToUtf8(const char* bytes, size_t length);
inline CString GbkToUtf8(const std::string& bytes) { return GbkToUtf8(bytes.data(), bytes.size()); }

// The longest head of a UTF-8 text that GBK holds in at most maxBytes, as a length in bytes of the
// UTF-8 text: the walk takes whole characters, each once, and stops before the first one that
// would not fit or that GBK cannot hold (or that is no valid UTF-8). Linear in what it takes, so a
// text of any length is cut at once.
size_t GbkFittingHead(std::string_view utf8, size_t maxBytes);

// How many bytes of UTF-8 text this thread has handed to the conversion to GBK (Utf8ToGbk and the
// fitting head's walk), ASCII included. A hook for tests: a cut that walks a long paste once
// hands over a few times its length, one that converts the text again per dropped character
// hands over its square.
size_t Utf8BytesConvertedToGbk();

// The longest head of a GBK byte string that fits maxBytes without splitting a double-byte
// character.
std::string GbkCut(const std::string& gbk, size_t maxBytes);
