#pragma once
// The text field of every numeric parameter: holds the raw device value, shows it by its value
// kind, and takes typed text when it loses the focus (the commit), telling the parent with
// WM_COMMAND (id, 0). Only the user's typing sets the edited flag.
#include "controls/NumValueKinds.h"
#include "platform/ui/CEdit.h"

class CNumEdit : public CEdit {
public:
  CNumEdit() = default;

  virtual BOOL UpdateText();
  void SetValue(int raw);
  int GetValue();
  void SetRange(int minimum, int maximum);
  void SetScale(double scale) { m_dScale = scale; }
  void SetOffset(double offset) { m_dOffset = offset; }
  void SetValueKind(int kind);
  int GetValueKind() const { return m_nValueKind; }
  void SetLock(BOOL locked);
  BOOL IsEdited() const { return m_bEdited; }
  void SetTemperatureCode(int code);

protected:
  void OnUpdate();
  void OnKillFocus(CWnd* newWnd) override;
  DECLARE_MESSAGE_MAP()

private:
  NumKindSettings Settings() const;
  void ShowOutOfRange(int count) const;
  void Commit();
  void ShowKeptValue();
  void ReadText();

  int m_nValue = 0;
  int m_nValueKind = 0;
  int m_nMax = 0;
  int m_nMin = 0;
  BOOL m_bEdited = FALSE;
  double m_dScale = 0.0;
  double m_dOffset = 0.0;
  int m_nTemperatureCode = 71;
  BOOL m_bLocked = FALSE;
};
