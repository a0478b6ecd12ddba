#pragma once
// The progress bar's off-screen DC over the target's clip box. The bitmap is not cleared: the
// painter covers the whole area.
#include "controls/memdc.h"

class CMyMemDC : public CMemDC {
public:
  explicit CMyMemDC(CDC* target) : CMemDC(target, nullptr, Start::uncleared) {}
};
