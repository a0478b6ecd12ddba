/*
 * Drives the connection dialog. Texts are set from g_bChinese, the port list comes from PortChoice
 * with any run-only port placed first, device IDs come from g_nDeviceIDs, and the address comes
 * from g_strNetAddress. Every Connect goes through CloseWith, which ends any search, records the
 * link kind and closes with IDOK. An ID search opens the engine's serial port and, under g_csLink,
 * queues one query for each ID from 1 to g_nMaxDeviceId. A 30 ms timer then writes each query,
 * counts its ticks and drops it once it expires. When the last ID expires, the search disconnects;
 * WM_ID_SEARCH_DONE ends it through OnSearchDone.
 */
#include "mainwnd/ConnectDlg.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/SendData.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/UserMessages.h"

namespace {

constexpr int kPortListId = 1381;
constexpr int kIdListId = 1382;
constexpr int kAddressId = 1656;
constexpr int kSearchProgressId = 1450;
constexpr int kUsbConnectId = 1138;
constexpr int kNetConnectId = 1141;
constexpr int kSearchButtonId = 1086;
// Each link group has its own Cancel, and all three lead to OnCancelButton.
constexpr int kCancelIds[3] = {1653, 1655, 1654};

struct DialogText {
  int id;  // 0: the caption
  const char* english;
  const char* chinese;
};

// An ID the template lacks is skipped by ApplyTexts, since GetDlgItem then gives null.
constexpr DialogText kTexts[] = {
    {0, "Connection", "连接"},
    {1657, "USB  CONNECTION", "USB 连接"},
    {1138, "Connect", "连接"},
    {1653, "Cancel", "取消"},
    {1659, "INTERNET & WIFI CONNECTION", "网络及Wifi连接"},
    {1658, "IP Address:", "IP 地址："},
    {1141, "Connect", "连接"},
    {1655, "Cancel", "取消"},
    {1660, "SERIAL PORT CONNECTION", "串口连接"},
    {1006, "Port", "端口"},
    {IDOK, "Connect", "连接"},
    {1654, "Cancel", "取消"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CConnectDlg, CDialog)
  ON_CBN_SELCHANGE(kPortListId, &CConnectDlg::OnPortChanged)
  ON_CBN_SELCHANGE(kIdListId, &CConnectDlg::OnDeviceIdChanged)
  ON_BN_CLICKED(kUsbConnectId, &CConnectDlg::OnUsbConnect)
  ON_BN_CLICKED(kNetConnectId, &CConnectDlg::OnNetConnect)
  ON_BN_CLICKED(kCancelIds[0], &CConnectDlg::OnCancelButton)
  ON_BN_CLICKED(kCancelIds[1], &CConnectDlg::OnCancelButton)
  ON_BN_CLICKED(kCancelIds[2], &CConnectDlg::OnCancelButton)
  ON_BN_CLICKED(kSearchButtonId, &CConnectDlg::OnSearchIds)
  ON_MESSAGE(WM_ID_SEARCH_DONE, &CConnectDlg::OnSearchDone)
END_MESSAGE_MAP()

CConnectDlg::CConnectDlg(CWnd* parent) : CDialog(IDD, parent) {}

// The destructor also ends a search, so the port is closed and the queue emptied even when the
// dialog goes without a close path.
CConnectDlg::~CConnectDlg() { EndSearch(); }

void CConnectDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPortListId, m_PortList);
  DDX_Control(dx, kIdListId, m_IdList);
  DDX_Control(dx, kAddressId, m_Address);
  DDX_Control(dx, kSearchProgressId, m_SearchProgress);
}

BOOL CConnectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ApplyTexts();
  FillComPorts();
  FillIdList();
  ShowNetAddress();
  m_SearchProgress.ShowWindow(SW_HIDE);
  // The bar's position is the ID of the query last written.
  m_SearchProgress.SetRange(1, g_nMaxDeviceId);
  m_SearchProgress.SetPos(0);
  // The first tab stop is the USB Connect button, which Enter would press: the dialog opens on
  // the port list instead, so that Enter chooses the serial link, the dialog's default.
  m_PortList.SetFocus();
  // FALSE tells the dialog framework that focus has already been set.
  return FALSE;
}

void CConnectDlg::ApplyTexts() {
  for (const DialogText& t : kTexts) {
    const CString text = g_bChinese ? t.chinese : t.english;
    if (t.id == 0) SetWindowText(text);
    else if (CWnd* control = GetDlgItem(t.id)) control->SetWindowText(text);
  }
}

void CConnectDlg::FillComPorts() {
  std::vector<SerialPortInfo> ports = m_EnumeratePorts();
  // The run-only port is listed with the same text as its name and its path.
  if (!m_strRunPort.IsEmpty()) ports.insert(ports.begin(), SerialPortInfo{m_strRunPort, m_strRunPort, FALSE});
  m_Ports = PortChoice::Choose(ports, m_strPortName);
  m_PortList.ResetContent();
  for (const CString& item : m_Ports.items) m_PortList.AddString(item);
  m_PortList.SetCurSel(m_Ports.selected);
  // The remembered name follows the list's choice, so it names a port that is really listed.
  m_strPortName = m_Ports.SelectedName();
}

CString CConnectDlg::GetPortPath() {
  // With an empty list, the remembered name is returned unchanged.
  if (!m_Ports.items.empty()) m_strPortName = m_Ports.SelectedPath();
  return m_strPortName;
}

void CConnectDlg::OnPortChanged() {
  const int selected = m_PortList.GetCurSel();
  // A selection outside the list, such as -1 when nothing is chosen, is ignored.
  if (selected < 0 || selected >= static_cast<int>(m_Ports.items.size())) return;
  m_Ports.selected = selected;
  m_strPortName = m_Ports.SelectedName();
}

void CConnectDlg::FillIdList() {
  m_IdList.ResetContent();
  for (int id = 1; id <= g_nMaxDeviceId; ++id) {
    // Slot id-1 holds the ID found in the last search, and zero means none. The listed text is the
    // slot's value.
    const int entry = g_nDeviceIDs[id - 1];
    if (entry != 0) m_IdList.AddString(CString::Formatted("%d", entry));
  }
  if (m_IdList.GetCount() > 0) {
    m_IdList.SetCurSel(0);
    // SetCurSel sends no change notification, so the handler is called directly to store the
    // number.
    OnDeviceIdChanged();
  } else {
    m_nDeviceId = 0;
  }
}

void CConnectDlg::OnDeviceIdChanged() {
  const int selected = m_IdList.GetCurSel();
  if (selected < 0) return;
  CString text;
  m_IdList.GetLBText(selected, text);
  m_nDeviceId = std::atoi(text.GetString());
}

void CConnectDlg::ShowNetAddress() {
  unsigned field[4] = {};
  char tail = 0;
  const bool dotted = std::sscanf(g_strNetAddress.GetString(), "%u.%u.%u.%u%c", &field[0], &field[1], &field[2], &field[3], &tail) == 4;
  if (!dotted || field[0] > 255 || field[1] > 255 || field[2] > 255 || field[3] > 255) {
    m_Address.ClearAddress();
    return;
  }
  m_Address.SetAddress(static_cast<BYTE>(field[0]), static_cast<BYTE>(field[1]), static_cast<BYTE>(field[2]),
                       static_cast<BYTE>(field[3]));
}

CString CConnectDlg::AddressText() const {
  BYTE field[4] = {};
  m_Address.GetAddress(field[0], field[1], field[2], field[3]);
  return CString::Formatted("%u.%u.%u.%u", field[0], field[1], field[2], field[3]);
}

// The search ends before the result is recorded; every link closes the dialog with IDOK.
void CConnectDlg::CloseWith(int linkResult) {
  EndSearch();
  m_nLinkResult = linkResult;
  EndDialog(IDOK);
}

void CConnectDlg::OnOK() { CloseWith(LINK_SERIAL); }

BOOL CConnectDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == &m_Address) {
    OnNetConnect();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CConnectDlg::OnUsbConnect() { CloseWith(LINK_USB); }

void CConnectDlg::OnNetConnect() {
  g_strNetAddress = AddressText();
  CloseWith(LINK_NET);
}

void CConnectDlg::OnCancelButton() { OnCancel(); }

void CConnectDlg::OnCancel() {
  EndSearch();
  EndDialog(IDCANCEL);
}

void CConnectDlg::OnClose() {
  EndSearch();
  CDialog::OnClose();
}

void CConnectDlg::OnSearchIds() {
  // A click during a search, or before the creator has set the engine, data and main window, does
  // nothing.
  if (m_pCommand == nullptr || m_pData == nullptr || m_pMainWnd == nullptr || m_bSearching) return;
  // The engine shows its own message when the port cannot be opened. A search with nothing to
  // ask would never end, so none starts.
  if (!m_pCommand->OpenSerialPort(GetPortPath(), m_pMainWnd->SerialEventOwner())) return;
  // The engine reports to this dialog until EndSearch takes the notify window back.
  m_pCommand->SetNotifyWnd(this);
  QueueIdQueries();
  m_bSearching = TRUE;
  m_SearchProgress.SetRange(1, g_nMaxDeviceId);
  m_SearchProgress.SetPos(0);
  m_SearchProgress.ShowWindow(SW_SHOW);
  SetTimer(kSearchTimer, kSearchTickMs);
}

void CConnectDlg::QueueIdQueries() {
  CSingleLock lock(&g_csLink);
  for (int id = 1; id <= g_nMaxDeviceId; ++id) {
    // Every slot is cleared first, so only IDs that answer in this search are listed.
    g_nDeviceIDs[id - 1] = 0;
    auto query = std::make_unique<CSendData>(m_pData->BuildIdQueryFrame(id, static_cast<BYTE>(id), 1));
    // The tag lets SearchStep tell which ID is at the head of the queue.
    query->SetQueryId(id);
    m_pCommand->QueueFrame(std::move(query));
  }
}

void CConnectDlg::OnTimer(UINT_PTR id) {
  if (id != kSearchTimer) {
    CDialog::OnTimer(id);
    return;
  }
  if (m_bSearching) SearchStep();
}

void CConnectDlg::SearchStep() {
  int queryId = 0;
  bool write = false, expired = false;
  {
    CSingleLock lock(&g_csLink);
    CSendData* head = m_pCommand->GetQueueHead();
    // Nothing is queued, so this tick has nothing to do.
    if (head == nullptr) return;
    queryId = head->GetQueryId();
    if (head->IsPending()) {
      head->SetPending(FALSE);
      head->SetTicks(0);
      write = true;
    } else {
      head->SetTicks(head->GetTicks() + 1);
      // At 30 ms ticks with kQueryTicks 3, a query expires on the fourth tick after its write,
      // about 120 ms later.
      expired = head->GetTicks() > kQueryTicks;
    }
  }
  if (write) {
    // The write waits on the port, so it happens outside the lock.
    m_pCommand->WriteQueueHead();
    m_SearchProgress.SetPos(queryId);
    return;
  }
  if (!expired) return;
  // Only the expiry of the last ID ends the search here; an earlier one is removed so the next
  // query takes its turn.
  if (queryId == g_nMaxDeviceId) {
    m_pMainWnd->Disconnect();
    OnSearchDone();
  } else {
    m_pCommand->RemoveQueueHead();
  }
}

LRESULT CConnectDlg::OnSearchDone(WPARAM, LPARAM) {
  EndSearch();
  m_SearchProgress.ShowWindow(SW_HIDE);
  FillIdList();
  return 0;
}

void CConnectDlg::EndSearch() {
  // The guard lets every close path and the destructor call this, while the work is done only
  // once.
  if (!m_bSearching) return;
  m_bSearching = FALSE;
  // The timer is only killed while the window still exists.
  if (m_hWnd) KillTimer(kSearchTimer);
  m_pCommand->CloseSerialPort();
  m_pCommand->ClearQueue();
  m_pCommand->SetNotifyWnd(nullptr);
}
