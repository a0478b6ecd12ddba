#pragma once
// The standard IP address field: four numbers 0..255.
#include "platform/ui/CWnd.h"

class CIPAddressCtrl : public CWnd {
public:
  void SetAddress(BYTE field0, BYTE field1, BYTE field2, BYTE field3);
  // The number of fields that hold a number; blank fields read as 0.
  int GetAddress(BYTE& field0, BYTE& field1, BYTE& field2, BYTE& field3) const;
  void ClearAddress();
  BOOL IsBlank() const;
};
