#pragma once
// The connection dialog (template 129): the user picks the link (USB, network or a serial port),
// each from its own group with its own Connect and Cancel. It also holds a device-ID list and an ID
// search over the command engine's own 9600-baud port, created hidden. A search is ended on every
// way out of the dialog, so the main window always connects with an empty send queue and the
// search port closed.
#include <functional>
#include <vector>

#include "controls/GradientProgressCtrl.h"
#include "mainwnd/ConnectDlgHost.h"
#include "mainwnd/PortChoice.h"
#include "platform/devices/SerialPortList.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CIPAddressCtrl.h"

class CKTVCommand;
class CKTV_Data;

class CConnectDlg : public CDialog {
public:
  static constexpr UINT IDD = 129;
  static constexpr UINT_PTR kSearchTimer = 1;
  static constexpr UINT kSearchTickMs = 30;
  // A query unanswered after more ticks than this is dropped.
  static constexpr int kQueryTicks = 3;

  explicit CConnectDlg(CWnd* parent = nullptr);
  ~CConnectDlg() override;

  // Set by the creator before DoModal. The port is the one remembered: a name or a device path.
  CString m_strPortName;
  CKTVCommand* m_pCommand = nullptr;
  CKTV_Data* m_pData = nullptr;
  ConnectDlgHost* m_pMainWnd = nullptr;
  // A port for this run only, listed first: a simulated processor's pseudo-terminal.
  CString m_strRunPort;
  // Where the port list comes from; the system's serial ports unless a test says otherwise.
  std::function<std::vector<SerialPortInfo>()> m_EnumeratePorts = [] { return EnumerateSerialPorts(); };

  // After OK: LINK_SERIAL, LINK_USB or LINK_NET.
  int GetLinkResult() const { return m_nLinkResult; }
  // The device path of the chosen port ("NULL" when there is none); the port name becomes it.
  CString GetPortPath();
  // The chosen device ID; 0 when no ID is listed.
  int GetDeviceId() const { return m_nDeviceId; }
  BOOL IsSearching() const { return m_bSearching; }

  BOOL OnInitDialog() override;
  void FillComPorts();
  void OnPortChanged();
  void OnDeviceIdChanged();
  void OnOK() override;
  void OnCancel() override;
  // Enter in the address field connects over the network with the address typed there: the user
  // has just said where to connect. Elsewhere Enter is the dialog's, and so the serial Connect.
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnUsbConnect();
  void OnNetConnect();
  void OnCancelButton();
  void OnSearchIds();
  void OnTimer(UINT_PTR id) override;
  LRESULT OnSearchDone(WPARAM wParam = 0, LPARAM lParam = 0);

  CComboBox m_PortList;                    // 1381
  CComboBox m_IdList;                      // 1382
  CIPAddressCtrl m_Address;                // 1656
  CGradientProgressCtrl m_SearchProgress;  // 1450

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnClose() override;

  DECLARE_MESSAGE_MAP()

private:
  void ApplyTexts();
  void FillIdList();
  void ShowNetAddress();
  CString AddressText() const;
  void QueueIdQueries();
  void SearchStep();
  // Stops the timer, closes the search port and empties the queue of what is left of the search.
  void EndSearch();
  void CloseWith(int linkResult);

  PortChoice m_Ports;
  int m_nDeviceId = 0;
  int m_nLinkResult = 0;
  BOOL m_bSearching = FALSE;
};
