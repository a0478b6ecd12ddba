#pragma once
// Conversion between the program's UTF-8 text and the GBK (code page 936) bytes that names take on
// the wire and in preset files.
#include <string>

#include "platform/core/CString.h"

// UTF-8 text to GBK bytes. A character GBK cannot hold becomes '?', as the original program's
// conversion did.
std::string Utf8ToGbk(const CString& text);

// GBK bytes to UTF-8 text. Bytes that do not decode become U+FFFD; nothing is dropped silently.
CString GbkToUtf8(const char* bytes, size_t length);
inline CString GbkToUtf8(const std::string& bytes) { return GbkToUtf8(bytes.data(), bytes.size()); }

// The longest head of a GBK byte string that fits maxBytes without splitting a double-byte
// character.
std::string GbkCut(const std::string& gbk, size_t maxBytes);
