#pragma once
// The 8-byte name field of a channel: GBK bytes as the processor holds them, NUL-filled after a
// shorter name, not necessarily ended by a NUL. Bytes from a device block are kept exactly, so a
// name read from the processor packs back to the same bytes.
#include "model/AtomicValue.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CNameField {
public:
  static constexpr int SIZE = 8;

  // The first 8 GBK bytes of the text (never half a character), the rest NUL.
  void SetName(const CString& name);
  // The field's characters up to the first NUL, at most 8 bytes.
  CString GetName() const;

  // Copies raw bytes up to the first NUL (at most 8) and NUL-fills the rest.
  void SetBytes(const BYTE* bytes, int count);

  // Writes the name into a device field of the given width as the processor wants it: the name,
  // spaces, a NUL in the last byte. A name too long for the field is cut (at a character
  // boundary) rather than refused, so a packed block never carries stale name bytes.
  void PackInto(BYTE* field, int width) const;

  CNameField& operator=(const CNameField& other);

private:
  int Length() const;
  CAtomicValue<char> m_bytes[SIZE];
};
