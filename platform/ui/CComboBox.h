#pragma once
// The standard combo box (drop-down list, or drop-down with an edit field).
#include "platform/ui/CWnd.h"

enum : int { CB_ERR = -1 };

class CComboBox : public CWnd {
public:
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
  int FindStringExact(int startAfter, const CString& text) const;
};
