#pragma once
// The standard combo box (drop-down list, or drop-down with an edit field).
#include "platform/ui/CWnd.h"

enum : int { CB_ERR = -1 };

class CComboBox : public CWnd {
public:
  // Adds at the end, or in its sorted place when the box has CBS_SORT (letters compared without
  // case, other characters by their bytes in the device encoding).
  int AddString(const CString& text);
  int InsertString(int index, const CString& text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void GetLBText(int index, CString& text) const;
  int SetItemData(int index, DWORD data);
  DWORD GetItemData(int index) const;
  // Searches begin after startAfter (-1 for the first entry) and wrap around; letters match
  // without case. FindString matches a prefix; SelectString also selects what it found, without
  // a notification, and leaves the selection alone when nothing matches.
  int FindStringExact(int startAfter, const CString& text) const;
  int FindString(int startAfter, const CString& prefix) const;
  int SelectString(int startAfter, const CString& prefix);
};
