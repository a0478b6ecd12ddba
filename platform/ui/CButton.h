#pragma once
// The standard button: push button, check box, radio button, group box. An owner-drawn push
// button (BS_OWNERDRAW) is painted by its DrawItem.
#include "platform/ui/CWnd.h"

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_PUSHED = 4 };

class CButton : public CWnd {
public:
  void SetCheck(int check);
  int GetCheck() const;
  UINT GetState() const;
  virtual void DrawItem(LPDRAWITEMSTRUCT record) {}

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  // A pressed button holds the mouse until its release, so that anything taking the mouse
  // meanwhile brings it up unclicked.
  void HoldMouseWhilePressed();
  void LetGoOfMouse();
  void ComeUpUnclicked();

  bool m_releasing = false;
};
