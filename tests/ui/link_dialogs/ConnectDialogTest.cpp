// The connection dialog offscreen, through its controls by id, with pseudo-terminals standing in
// for the serial ports and the simulated processor answering the device-ID search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "link/KTVCommand.h"
#include "link/KTVSerialWndPort.h"
#include "link/LinkGlobals.h"
#include "mainwnd/ConnectDlg.h"
#include "mainwnd/Sabrel.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "platform/devices/CSerialWnd.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimPty.h"
#include "tests/support/FocusMarkProbe.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/RecordingMessageTarget.h"
#include "tests/support/TypeIntoEdit.h"
#include "tests/support/UseLanguage.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the main window: records the serial events of the search port and the
// disconnects the search asks for.
class FakeHost : public ConnectDlgHost {
public:
  CMessageTarget* SerialEventOwner() override { return &events; }
  BOOL Disconnect() override {
    ++disconnects;
    return FALSE;
  }
  RecordingMessageTarget events;
  int disconnects = 0;
};

// A machine's serial ports as the enumeration sees them: a /sys/class/tty tree and a /dev folder
// whose nodes lead to pseudo-terminals.
class FakePorts {
public:
  FakePorts() : m_root(fs::temp_directory_path() / ("sabrel-ports-" + std::to_string(::getpid()))) { Reset(); }
  ~FakePorts() { fs::remove_all(m_root); }

  // No port at all.
  void Reset() {
    fs::remove_all(m_root);
    fs::create_directories(m_root / "sys");
    fs::create_directories(m_root / "dev");
    fs::create_directories(m_root / "devices/pci0000:00/usb1/1-1");
    fs::create_directories(m_root / "devices/platform/serial8250");
  }

  void Add(const std::string& name, bool usb, const std::string& node) {
    const fs::path entry = m_root / "sys" / name;
    fs::create_directories(entry);
    fs::create_directory_symlink(m_root / (usb ? "devices/pci0000:00/usb1/1-1" : "devices/platform/serial8250"),
                                 entry / "device");
    if (name.rfind("ttyS", 0) == 0) std::ofstream(entry / "type") << 4;
    fs::create_symlink(node, m_root / "dev" / name);
  }
  std::vector<SerialPortInfo> Enumerate() const {
    return EnumerateSerialPorts((m_root / "sys").c_str(), (m_root / "dev").c_str());
  }
  CString Path(const std::string& name) const { return CString((m_root / "dev" / name).string()); }

private:
  fs::path m_root;
};

class ConnectDialog : public ::testing::Test {
protected:
  void SetUp() override {
    UseLanguage(true);  // the texts below are the Chinese ones, whatever ran before
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    InitLinkBuffers();
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id) g_nDeviceIDs[id - 1] = static_cast<WORD>(id);
    g_strNetAddress = NET_FACTORY_ADDRESS;
    command.SetSerialPort(&searchPort);
  }
  void TearDown() override {
    UseLanguage(true);
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id) g_nDeviceIDs[id - 1] = static_cast<WORD>(id);
  }

  // A dialog as the main window builds it, shown modeless so the test can reach into it.
  std::unique_ptr<CConnectDlg> Open(const CString& remembered = CString(), const CString& runPort = CString()) {
    auto dlg = std::make_unique<CConnectDlg>();
    dlg->m_strPortName = remembered;
    dlg->m_strRunPort = runPort;
    dlg->m_pCommand = &command;
    dlg->m_pData = &data;
    dlg->m_pMainWnd = &host;
    dlg->m_EnumeratePorts = [this] { return ports.Enumerate(); };
    EXPECT_TRUE(dlg->Create(CConnectDlg::IDD));
    dlg->ShowWindow(SW_SHOW);
    return dlg;
  }
  static CString Text(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
  static std::vector<CString> Items(const CComboBox& list) {
    std::vector<CString> items;
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetLBText(i, text);
      items.push_back(text);
    }
    return items;
  }
  static void Click(CDialog& dlg, int id) { QTest::mouseClick(dlg.GetDlgItem(id)->m_hWnd, Qt::LeftButton); }
  // The search button is created hidden: its command comes as a click would send it.
  static void StartSearch(CDialog& dlg) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1086, BN_CLICKED), 0); }

  FakePorts ports;
  FakeHost host;
  CKTVSerialWndPort searchPort;
  CKTVCommand command;
  CKTV_Data data;
};

TEST_F(ConnectDialog, OpensWithTheTextsOfTheLanguageTheIdListAndTheAddress) {
  g_strNetAddress = "192.168.1.77";
  for (bool chinese : {true, false}) {
    UseLanguage(chinese);
    auto dlg = Open();
    EXPECT_EQ(dlg->GetWindowText(), chinese ? "连接" : "Connection");
    EXPECT_EQ(Text(*dlg, 1657), chinese ? "USB 连接" : "USB  CONNECTION");
    EXPECT_EQ(Text(*dlg, 1659), chinese ? "网络及Wifi连接" : "INTERNET & WIFI CONNECTION");
    EXPECT_EQ(Text(*dlg, 1658), chinese ? "IP 地址：" : "IP Address:");
    EXPECT_EQ(Text(*dlg, 1660), chinese ? "串口连接" : "SERIAL PORT CONNECTION");
    EXPECT_EQ(Text(*dlg, 1006), chinese ? "端口" : "Port");
    for (int id : {1138, 1141, 1}) EXPECT_EQ(Text(*dlg, id), chinese ? "连接" : "Connect") << id;
    for (int id : {1653, 1655, 1654}) EXPECT_EQ(Text(*dlg, id), chinese ? "取消" : "Cancel") << id;
    // The device-ID row stays hidden.
    for (int id : {1083, 1382, 1086, 1450}) EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(dlg->m_IdList.GetCount(), 250);
    EXPECT_EQ(Items(dlg->m_IdList).back(), "250");
    EXPECT_EQ(dlg->GetDeviceId(), 1);
    BYTE a = 0, b = 0, c = 0, d = 0;
    dlg->m_Address.GetAddress(a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{192, 168, 1, 77}));
    // No port on this machine.
    EXPECT_EQ(Items(dlg->m_PortList), (std::vector<CString>{"NULL"}));
    dlg->DestroyWindow();
  }
}

TEST_F(ConnectDialog, ThePortListComesFromTheSystemAndTheRememberedPathIsFoundExactly) {
  sim::Processor processor(1);
  sim::PtyLink pty(processor);
  ASSERT_TRUE(pty.Start());
  ports.Add("ttyS1", false, pty.SlavePath());
  ports.Add("ttyS10", false, pty.SlavePath());
  ports.Add("ttyUSB0", true, pty.SlavePath());

  auto remembered = Open(ports.Path("ttyS1"));
  EXPECT_EQ(Items(remembered->m_PortList), (std::vector<CString>{"ttyS1", "ttyS10", "ttyUSB0"}));
  EXPECT_EQ(remembered->m_PortList.GetCurSel(), 0);
  EXPECT_EQ(remembered->GetPortPath(), ports.Path("ttyS1"));
  remembered->DestroyWindow();

  // Nothing remembered: the USB port; the user's choice in the list is the port used.
  auto dlg = Open();
  EXPECT_EQ(dlg->m_PortList.GetCurSel(), 2);
  dlg->m_PortList.SetCurSel(1);
  dlg->SendMessage(WM_COMMAND, MAKEWPARAM(1381, CBN_SELCHANGE), 0);
  EXPECT_EQ(dlg->GetPortPath(), ports.Path("ttyS10"));
  // The path the dialog hands over opens the pseudo-terminal behind it.
  CSerialWnd port;
  EXPECT_TRUE(port.Open(dlg->GetPortPath().GetString(), &host.events));
  port.Close();
  dlg->DestroyWindow();

  // A simulated processor's pseudo-terminal given for this run, as the main window remembers it:
  // listed first, by its path, and chosen.
  const CString simulated(pty.SlavePath().c_str());
  auto run = Open(simulated, simulated);
  EXPECT_EQ(Items(run->m_PortList), (std::vector<CString>{simulated, "ttyS1", "ttyS10", "ttyUSB0"}));
  EXPECT_EQ(run->m_PortList.GetCurSel(), 0);
  EXPECT_EQ(run->GetPortPath(), simulated);
  run->DestroyWindow();
}

TEST_F(ConnectDialog, EachConnectButtonGivesItsLinkAndCancelGivesNone) {
  struct Case {
    int button;
    INT_PTR result;
    int link;
  };
  const Case cases[] = {
      {1, IDOK, LINK_SERIAL}, {1138, IDOK, LINK_USB}, {1141, IDOK, LINK_NET},
      {1653, IDCANCEL, 0},    {1655, IDCANCEL, 0},    {1654, IDCANCEL, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CConnectDlg dlg;
    dlg.m_pCommand = &command;
    dlg.m_pData = &data;
    dlg.m_pMainWnd = &host;
    dlg.m_EnumeratePorts = [this] { return ports.Enumerate(); };
    QTimer::singleShot(0, [&] { Click(dlg, c.button); });
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(dlg.GetLinkResult(), c.link);
    // USB needs no serial port: the path is still made from the list's "NULL".
    if (c.link == LINK_USB) {
      EXPECT_EQ(dlg.GetPortPath(), "NULL");
    }
  }
}

// Enter in the address field connects over the network with what was typed there; Enter on the
// port list, where the dialog opens, is the dialog's default, the serial link, and leaves the
// remembered address alone although an address was typed.
TEST_F(ConnectDialog, EnterInTheAddressFieldChoosesTheNetworkAndElsewhereTheSerialLink) {
  struct Case {
    int focus;
    int link;
    const char* address;
  };
  const Case cases[] = {
      {1656, LINK_NET, "127.0.0.1"},
      {1381, LINK_SERIAL, NET_FACTORY_ADDRESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    g_strNetAddress = NET_FACTORY_ADDRESS;
    CConnectDlg dlg;
    dlg.m_EnumeratePorts = [this] { return ports.Enumerate(); };
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.m_hWnd));
      EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(1381)->m_hWnd);
      auto* address = qobject_cast<QLineEdit*>(dlg.GetDlgItem(1656)->m_hWnd);
      address->setFocus();
      address->selectAll();
      PressCharacterKeys(address, "127.0.0.1");
      dlg.GetDlgItem(c.focus)->SetFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetLinkResult(), c.link);
    EXPECT_EQ(g_strNetAddress, c.address);
  }
}

// The keyboard enters the address field with the old address selected, so a typed address
// replaces it whole: Tab from the USB group's Cancel, Shift+Tab from the network Connect.
TEST_F(ConnectDialog, TabIntoTheAddressFieldTypeAndEnterConnectsToExactlyTheTypedAddress) {
  struct Case {
    int from;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Case& c : {Case{1653, {}}, Case{1141, Qt::ShiftModifier}}) {
    SCOPED_TRACE(c.from);
    g_strNetAddress = NET_FACTORY_ADDRESS;
    auto dlg = Open();
    dlg->SetActiveWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->m_hWnd));
    dlg->GetDlgItem(c.from)->SetFocus();
    QTest::keyClick(dlg->GetDlgItem(c.from)->m_hWnd, Qt::Key_Tab, c.modifiers);
    ASSERT_EQ(CWnd::GetFocus(), &dlg->m_Address);
    PressCharacterKeys(dlg->m_Address.m_hWnd, "127.0.0.1");
    QTest::keyClick(dlg->m_Address.m_hWnd, Qt::Key_Return);
    EXPECT_EQ(dlg->GetLinkResult(), LINK_NET);
    EXPECT_EQ(g_strNetAddress, "127.0.0.1");
    dlg->DestroyWindow();
  }
}

// A click puts the caret where it lands and selects nothing, as in any edit.
TEST_F(ConnectDialog, AClickIntoTheAddressFieldKeepsTheCaretWhereItLands) {
  auto dlg = Open();
  dlg->SetActiveWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->m_hWnd));
  auto* line = qobject_cast<QLineEdit*>(dlg->m_Address.m_hWnd);
  // A point inside the address, after its first five characters.
  const int inside = 5;
  QPoint point(0, line->height() / 2);
  while (point.x() < line->width() && line->cursorPositionAt(point) < inside) point.rx()++;
  ASSERT_EQ(line->cursorPositionAt(point), inside);
  QTest::mouseClick(line, Qt::LeftButton, {}, point);
  EXPECT_EQ(CWnd::GetFocus(), &dlg->m_Address);
  EXPECT_FALSE(line->hasSelectedText());
  EXPECT_EQ(line->cursorPosition(), inside);
  dlg->DestroyWindow();
}

// Tab walks the dialog from the port list, where it opens: each button shows the focus mark while
// it has the focus, and no other button shows one.
TEST_F(ConnectDialog, TabShowsTheFocusMarkOnTheFocusedButtonAlone) {
  const int buttons[] = {1138, 1653, 1141, 1655, 1, 1654};
  auto dlg = Open();
  dlg->SetActiveWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->m_hWnd));
  std::vector<int> marked;
  for (int step = 0; step < 8; ++step) {
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    for (int id : buttons) {
      const bool shows = ShowsFocusMark(*dlg->GetDlgItem(id));
      EXPECT_EQ(shows, dlg->GetDlgItem(id) == focus) << "step " << step << ", button " << id;
      if (shows) marked.push_back(id);
    }
    QTest::keyClick(focus->m_hWnd, Qt::Key_Tab);
  }
  // Serial Connect and Cancel, then around to the USB group, the address and the network group.
  EXPECT_EQ(marked, (std::vector<int>{1, 1654, 1138, 1653, 1141, 1655}));
  dlg->DestroyWindow();
}

TEST_F(ConnectDialog, TheNetworkConnectStoresTheTypedAddress) {
  auto dlg = Open();
  dlg->m_Address.SetAddress(172, 16, 0, 9);
  Click(*dlg, 1141);
  EXPECT_EQ(g_strNetAddress, "172.16.0.9");
  EXPECT_EQ(dlg->GetLinkResult(), LINK_NET);
  EXPECT_FALSE(dlg->IsWindowVisible());
  dlg->DestroyWindow();
}

// What the main window's serial-event handler does, and the dialog's timer ticks: one at a time,
// each query either answered (the engine drops it) or dropped after its ticks.
void RunSearch(CConnectDlg& dlg, CKTVCommand& command, FakeHost& host, const std::vector<int>& answering) {
  for (int guard = 0; dlg.IsSearching() && command.GetQueueCount() > 0 && guard < 5 * DEVICE_ID_COUNT + 10; ++guard) {
    int head = 0;
    BOOL pending = FALSE;
    {
      CSingleLock lock(&g_csLink);
      if (CSendData* unit = command.GetQueueHead()) {
        head = unit->GetQueryId();
        pending = unit->IsPending();
      }
    }
    host.events.Clear();
    dlg.OnTimer(CConnectDlg::kSearchTimer);
    const bool answers = std::find(answering.begin(), answering.end(), head) != answering.end();
    if (!pending || !answers) continue;
    // Wait for the answer to this query to arrive and be taken.
    while (command.GetQueueCount() > 0 && [&] {
      CSingleLock lock(&g_csLink);
      return command.GetQueueHead()->GetQueryId() == head;
    }()) {
      ASSERT_TRUE(host.events.WaitFor(CSerialWnd::DefaultComMessage())) << "no answer from " << head;
      host.events.Clear();
      command.PollSerialReceive();
    }
  }
  PumpMessages();
}

TEST_F(ConnectDialog, TheIdSearchLeavesExactlyTheIdsThatAnswered) {
  struct Case {
    BYTE first, second;
    std::vector<CString> listed;
    int disconnects;  // the unanswered query for 250 ends the search through the main window
  };
  const Case cases[] = {
      {3, 7, {"3", "7"}, 1},
      // An answer from 250 ends the search by the engine's message.
      {3, 250, {"3", "250"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    sim::Processor first(c.first), second(c.second);
    sim::PtyLink bus({&first, &second});
    ASSERT_TRUE(bus.Start());
    ports.Reset();
    ports.Add("ttyUSB0", true, bus.SlavePath());
    host.disconnects = 0;
    auto dlg = Open();
    StartSearch(*dlg);
    ASSERT_TRUE(dlg->IsSearching());
    EXPECT_TRUE(dlg->m_SearchProgress.IsWindowVisible());
    EXPECT_EQ(command.GetQueueCount(), 250);

    RunSearch(*dlg, command, host, {c.first, c.second});

    EXPECT_FALSE(dlg->IsSearching());
    EXPECT_EQ(Items(dlg->m_IdList), c.listed);
    EXPECT_EQ(dlg->GetDeviceId(), c.first);
    EXPECT_FALSE(dlg->m_SearchProgress.IsWindowVisible());
    EXPECT_EQ(command.GetQueueCount(), 0);
    EXPECT_FALSE(searchPort.IsOpen());
    EXPECT_EQ(host.disconnects, c.disconnects);
    // Every ID was asked once, in order.
    EXPECT_EQ(first.Received().size(), 250u);
    dlg->DestroyWindow();
  }
}

TEST_F(ConnectDialog, EveryWayOutEndsARunningSearch) {
  sim::Processor processor(9);
  sim::PtyLink pty(processor);
  ASSERT_TRUE(pty.Start());
  ports.Add("ttyUSB0", true, pty.SlavePath());
  for (int button : {1, 1138, 1141, 1653, 1655, 1654}) {
    SCOPED_TRACE(button);
    auto dlg = Open();
    StartSearch(*dlg);
    ASSERT_TRUE(searchPort.IsOpen());
    dlg->OnTimer(CConnectDlg::kSearchTimer);
    Click(*dlg, button);
    EXPECT_FALSE(dlg->IsSearching());
    EXPECT_FALSE(searchPort.IsOpen());
    EXPECT_EQ(command.GetQueueCount(), 0);
    dlg->DestroyWindow();
  }
  // The close box too.
  auto dlg = Open();
  StartSearch(*dlg);
  dlg->SendMessage(WM_CLOSE);
  EXPECT_FALSE(dlg->IsSearching());
  EXPECT_FALSE(searchPort.IsOpen());
  EXPECT_EQ(command.GetQueueCount(), 0);
  dlg->DestroyWindow();
}

TEST_F(ConnectDialog, ASearchPortThatCannotOpenShowsTheMessageAndStartsNothing) {
  RecordingMessageSink sink;
  auto dlg = Open();  // no port: "NULL"
  StartSearch(*dlg);
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"不能打开串口!"}));
  EXPECT_FALSE(dlg->IsSearching());
  EXPECT_EQ(command.GetQueueCount(), 0);
  EXPECT_EQ(dlg->m_IdList.GetCount(), 250);
  dlg->DestroyWindow();
}

}  // namespace

