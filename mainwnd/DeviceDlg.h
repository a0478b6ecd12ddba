#pragma once
// The device-ID dialog (template 155): change the processor's own ID, or reconnect to another
// processor. It only returns the choice; its creator sends or connects.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CDeviceDlg : public CDialog {
public:
  static constexpr UINT IDD = 155;
  static constexpr int kChangeId = 0;
  static constexpr int kReconnect = 1;

  explicit CDeviceDlg(CWnd* parent = nullptr);

  // Set by the creator before the dialog is shown.
  int m_nCurrentId = 1;

  int GetAction() const { return m_nAction; }
  int GetNewId() const { return m_nNewId; }
  // 0 when no other processor is listed.
  int GetReconnectId() const { return m_nReconnectId; }

  BOOL OnInitDialog() override;
  void FillDeviceIds();
  void OnActionClicked();
  void OnNewIdChanged();
  void OnReconnectIdChanged();

  CComboBox m_NewIdList;        // 1283
  CComboBox m_ReconnectIdList;  // 1106

protected:
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()

private:
  void ApplyTexts();
  void ApplySystemLock();

  int m_nAction = kChangeId;
  int m_nNewId = 0;
  int m_nReconnectId = 0;
};
