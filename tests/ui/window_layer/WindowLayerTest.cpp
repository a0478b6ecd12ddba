// The window layer: messages through maps and handlers, synthesized input, posting from threads,
// dialogs from templates, drawing with masks and raster operations, the replaceable sinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/CIPAddressCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ScratchDir.h"

namespace {

constexpr UINT kDialogId = 9100;
constexpr UINT WM_TEST_PING = WM_USER + 50;

const char kTemplate[] = R"(# A small test dialog
DIALOG 9100 0 0 200 100 "Test"
STYLE WS_POPUP | WS_CAPTION
FONT 9 "宋体"
CONTROL EDIT    1001  10 10 40 12 ""   ES_AUTOHSCROLL | WS_TABSTOP
CONTROL UPDOWN  1002  50 10 10 12 ""   UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL BUTTON  1003  10 40 40 14 "Go"
CONTROL STATIC  1004  60 40 40 40 ""   SS_NOTIFY | NOT WS_VISIBLE
)";

void RegisterTemplate() {
  RegisterResource(ResourceType::Dialog, kDialogId, reinterpret_cast<const unsigned char*>(kTemplate), sizeof kTemplate - 1);
}

struct Event {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// A plain window that records what reaches its handlers.
class RecordingWnd : public CWnd {
public:
  std::vector<Event> events;

protected:
  void OnLButtonDown(UINT flags, CPoint p) override { Record(WM_LBUTTONDOWN, flags, p); }
  void OnLButtonUp(UINT flags, CPoint p) override { Record(WM_LBUTTONUP, flags, p); }
  void OnMouseMove(UINT flags, CPoint p) override { Record(WM_MOUSEMOVE, flags, p); }
  BOOL OnMouseWheel(UINT flags, short delta, CPoint) override {
    events.push_back({WM_MOUSEWHEEL, flags, delta});
    return TRUE;
  }
  void OnKeyDown(UINT key, UINT, UINT) override { events.push_back({WM_KEYDOWN, key, 0}); }
  void OnTimer(UINT_PTR id) override { events.push_back({WM_TIMER, id, 0}); }

private:
  void Record(UINT message, UINT flags, CPoint p) { events.push_back({message, flags, MAKELPARAM(WORD(p.x), WORD(p.y))}); }
};

class TestDlg : public CDialog {
public:
  TestDlg() : CDialog(kDialogId) {}
  CEdit m_edit;
  std::vector<int> clicks;
  std::vector<LPARAM> pings;
  int editUpdates = 0;
  std::function<void()> onInit;

protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1001, m_edit); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (onInit) onInit();
    return TRUE;
  }
  void OnGo() { clicks.push_back(1003); }
  void OnEditChange() { ++editUpdates; }
  LRESULT OnPing(WPARAM, LPARAM lParam) {
    pings.push_back(lParam);
    if (lParam < 0) EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDlg, CDialog)
  ON_BN_CLICKED(1003, &TestDlg::OnGo)
  ON_EN_CHANGE(1001, &TestDlg::OnEditChange)
  ON_MESSAGE(WM_TEST_PING, &TestDlg::OnPing)
END_MESSAGE_MAP()

class WindowLayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterTemplate();
  }
};

TEST_F(WindowLayerTest, TemplatePlacesControlsInDialogUnits) {
  DialogTemplate t;
  CString error;
  ASSERT_TRUE(ParseDialogTemplate(kTemplate, t, error)) << error.GetString();
  ASSERT_EQ(t.items.size(), 4u);
  EXPECT_EQ(t.items[1].className, "msctls_updown32");
  EXPECT_EQ(t.items[1].style, DWORD(WS_CHILD | WS_VISIBLE) | DWORD(UDS_ARROWKEYS | UDS_ALIGNRIGHT));
  EXPECT_EQ(t.items[3].style, DWORD(WS_CHILD) | DWORD(SS_NOTIFY));
  EXPECT_EQ(t.fontFace, "宋体");

  TestDlg dlg;
  ASSERT_TRUE(dlg.Create(kDialogId));
  CRect r;
  dlg.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 300, 175));  // 200 x 100 units at 1.5 and 1.75 pixels
  CWnd* button = dlg.GetDlgItem(1003);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->m_hWnd->geometry(), QRect(15, 70, 60, 25));
  EXPECT_FALSE(dlg.GetDlgItem(1004)->m_hWnd->isVisibleTo(dlg.m_hWnd));
  // The up-down control sits inside its buddy's right edge and narrows it.
  auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1002));
  QRect before = dlg.m_edit.m_hWnd->geometry();
  spin->SetBuddy(&dlg.m_edit);
  EXPECT_EQ(dlg.m_edit.m_hWnd->geometry().right() + 1, spin->m_hWnd->geometry().left());
  EXPECT_EQ(spin->m_hWnd->geometry().right(), before.right());
}

TEST_F(WindowLayerTest, BadTemplatesAreRefusedWithTheLine) {
  DialogTemplate t;
  CString error;
  EXPECT_FALSE(ParseDialogTemplate("DIALOG 1 0 0 10 10 \"x\"\nCONTROL EDIT 5 0 0 1 1 \"\" ES_NOPE\n", t, error));
  EXPECT_NE(error.Find("line 2"), -1);
  EXPECT_FALSE(ParseDialogTemplate("CONTROL EDIT 5 0 0 1 1 \"\"\n", t, error));
  EXPECT_FALSE(ParseDialogTemplate("DIALOG 1 0 0 10 10 \"open\n", t, error));
}

TEST_F(WindowLayerTest, DdxControlBindsTheMemberAndControlsNotifyThroughTheMap) {
  TestDlg dlg;
  ASSERT_TRUE(dlg.Create(kDialogId));
  EXPECT_EQ(dlg.GetDlgItem(1001), &dlg.m_edit);
  QTest::keyClicks(dlg.m_edit.m_hWnd, "12");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "12");
  EXPECT_TRUE(dlg.m_edit.GetModify());
  EXPECT_EQ(dlg.editUpdates, 2);
  dlg.m_edit.SetWindowText("5");  // the program's text is not the user's
  EXPECT_FALSE(dlg.m_edit.GetModify());
  QTest::mouseClick(dlg.GetDlgItem(1003)->m_hWnd, Qt::LeftButton);
  EXPECT_EQ(dlg.clicks, std::vector<int>{1003});
}

// An owner-drawn button that keeps the state of its last drawing.
class StateDrawingButton : public CButton {
public:
  UINT drawnState = 0;
  void DrawItem(LPDRAWITEMSTRUCT record) override {
    drawnState = record->itemState;
    record->pDC->FillSolidRect(record->rcItem, (record->itemState & ODS_DISABLED) ? RGB(90, 90, 90) : RGB(0, 160, 0));
  }
};

QImage Face(CWnd& wnd) { return wnd.m_hWnd->grab().toImage(); }

// Disabling a window keeps input from it and from every window inside it, but the windows inside
// keep their own state and draw as they did; only a window disabled itself draws disabled.
TEST_F(WindowLayerTest, ADisabledParentBlocksInputButLeavesItsChildrensStateAndFaces) {
  TestDlg dlg;
  ASSERT_TRUE(dlg.Create(kDialogId));
  StateDrawingButton drawn;
  ASSERT_TRUE(drawn.Create("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(150, 70, 200, 95), &dlg, 1005));
  RecordingWnd plain;
  ASSERT_TRUE(plain.Create("PLAIN", "", WS_CHILD | WS_VISIBLE, CRect(210, 70, 260, 95), &dlg, 1006));
  dlg.ShowWindow(SW_SHOW);
  CWnd& go = *dlg.GetDlgItem(1003);
  const QImage editFace = Face(dlg.m_edit), goFace = Face(go), drawnFace = Face(drawn);

  dlg.EnableWindow(FALSE);
  EXPECT_FALSE(dlg.IsWindowEnabled());
  for (CWnd* child : {static_cast<CWnd*>(&dlg.m_edit), &go, static_cast<CWnd*>(&drawn)})
    EXPECT_TRUE(child->IsWindowEnabled()) << child->GetDlgCtrlID();
  EXPECT_EQ(Face(dlg.m_edit), editFace);
  EXPECT_EQ(Face(go), goFace);
  EXPECT_EQ(Face(drawn), drawnFace);
  EXPECT_FALSE(drawn.drawnState & ODS_DISABLED);

  // Keys, clicks and the wheel reach nothing inside, also through the window as the screen sends
  // them, where a click would otherwise give the edit the focus.
  QTest::keyClicks(dlg.m_edit.m_hWnd, "12");
  QTest::mouseClick(go.m_hWnd, Qt::LeftButton);
  QTest::mouseClick(plain.m_hWnd, Qt::LeftButton);
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(plain.m_hWnd, &wheel);
  QTest::mouseClick(dlg.m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    dlg.m_edit.m_hWnd->geometry().center());
  EXPECT_TRUE(plain.events.empty());
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  EXPECT_EQ(dlg.editUpdates, 0);
  EXPECT_TRUE(dlg.clicks.empty());
  EXPECT_FALSE(dlg.m_edit.m_hWnd->hasFocus());

  // A child disabled itself draws disabled, and stays so when its parent is enabled again.
  go.EnableWindow(FALSE);
  drawn.EnableWindow(FALSE);
  EXPECT_NE(Face(go), goFace);
  EXPECT_NE(Face(drawn), drawnFace);
  EXPECT_TRUE(drawn.drawnState & ODS_DISABLED);
  dlg.EnableWindow(TRUE);
  EXPECT_FALSE(go.IsWindowEnabled());
  QTest::mouseClick(go.m_hWnd, Qt::LeftButton);
  EXPECT_TRUE(dlg.clicks.empty());
  QTest::keyClicks(dlg.m_edit.m_hWnd, "12");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "12");
  go.EnableWindow(TRUE);
  EXPECT_EQ(Face(go), goFace);
  QTest::mouseClick(go.m_hWnd, Qt::LeftButton);
  EXPECT_EQ(dlg.clicks, std::vector<int>{1003});
}

// Text an input method commits and text dropped on an edit are input too: inside a disabled
// window they change no edit and notify no dialog; enabled again, both go in.
TEST_F(WindowLayerTest, ADisabledParentKeepsInputMethodTextAndDroppedTextFromItsEdits) {
  TestDlg dlg;
  ASSERT_TRUE(dlg.Create(kDialogId));
  dlg.ShowWindow(SW_SHOW);
  QWidget* line = dlg.m_edit.m_hWnd;
  const auto commit = [line](const char* text) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(line, &event);
  };
  const auto drop = [line](const char* text) {
    QMimeData mime;
    mime.setText(QString::fromUtf8(text));
    const QPoint at = line->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &dropped);
    return enter.isAccepted();
  };

  dlg.EnableWindow(FALSE);
  EXPECT_FALSE(drop("Hall"));  // the drag is refused where it enters
  commit("大厅");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  EXPECT_EQ(dlg.editUpdates, 0);

  dlg.EnableWindow(TRUE);
  EXPECT_TRUE(drop("Hall"));
  commit("大厅");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "Hall大厅");
  EXPECT_EQ(dlg.editUpdates, 2);
}

TEST_F(WindowLayerTest, MouseWheelAndKeysArriveAsMessages) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 7));
  QTest::mousePress(wnd.m_hWnd, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
  QTest::mouseRelease(wnd.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(13, 35));
  ASSERT_EQ(wnd.events.size(), 2u);
  EXPECT_EQ(wnd.events[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(wnd.events[0].wParam, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(GET_X_LPARAM(wnd.events[0].lParam), 12);
  EXPECT_EQ(GET_Y_LPARAM(wnd.events[0].lParam), 34);
  EXPECT_EQ(wnd.events[1].message, WM_LBUTTONUP);
  EXPECT_EQ(wnd.events[1].wParam, 0u);
  wnd.events.clear();

  QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(wnd.m_hWnd, &down);
  QTest::keyClick(wnd.m_hWnd, Qt::Key_PageDown);
  QTest::keyClick(wnd.m_hWnd, Qt::Key_Left);
  ASSERT_EQ(wnd.events.size(), 3u);
  EXPECT_EQ(wnd.events[0].message, WM_MOUSEWHEEL);
  EXPECT_EQ(wnd.events[0].lParam, -120);
  EXPECT_EQ(wnd.events[1].wParam, VK_NEXT);
  EXPECT_EQ(wnd.events[2].wParam, VK_LEFT);
}

// Windows without a double-click handler see the second press of a double click as a press.
TEST_F(WindowLayerTest, ADoubleClickReachesAWindowWithoutItsOwnHandlerAsAPress) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 7));
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(12, 34), wnd.m_hWnd->mapToGlobal(QPointF(12, 34)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(wnd.m_hWnd, &second);
  ASSERT_EQ(wnd.events.size(), 1u);
  EXPECT_EQ(wnd.events[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(wnd.events[0].wParam, MK_LBUTTON);
  EXPECT_EQ(GET_X_LPARAM(wnd.events[0].lParam), 12);
  EXPECT_EQ(GET_Y_LPARAM(wnd.events[0].lParam), 34);
}

TEST_F(WindowLayerTest, TimersCanBeDrivenDirectly) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  EXPECT_EQ(wnd.SetTimer(5, 200), 5u);
  EXPECT_TRUE(wnd.IsTimerSet(5));
  wnd.SendMessage(WM_TIMER, 5);
  EXPECT_TRUE(wnd.KillTimer(5));
  EXPECT_FALSE(wnd.IsTimerSet(5));
  ASSERT_EQ(wnd.events.size(), 1u);
  EXPECT_EQ(wnd.events[0].wParam, 5u);
}

TEST_F(WindowLayerTest, PostsFromWorkersArriveInOrderInsideAModalLoop) {
  TestDlg dlg;
  constexpr int kPosts = 200;
  std::thread worker;
  dlg.onInit = [&] {
    worker = std::thread([&] {
      for (int i = 0; i < kPosts; ++i) dlg.PostMessage(WM_TEST_PING, 0, i);
      dlg.PostMessage(WM_TEST_PING, 0, -1);  // ends the dialog
    });
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  worker.join();
  ASSERT_EQ(dlg.pings.size(), size_t(kPosts + 1));
  for (int i = 0; i < kPosts; ++i) EXPECT_EQ(dlg.pings[size_t(i)], i);
  EXPECT_FALSE(dlg.PostMessage(WM_TEST_PING));  // the window is gone: nothing is queued
}

// A window that records the two test messages that reach it.
class PostRecordingWnd : public CWnd {
public:
  std::vector<Event> posted;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TEST_PING && message != WM_TEST_PING + 1) return CWnd::WindowProc(message, wParam, lParam);
    posted.push_back({message, wParam, lParam});
    return 0;
  }
  std::vector<WPARAM> Values(UINT message) const {
    std::vector<WPARAM> values;
    for (const Event& e : posted)
      if (e.message == message) values.push_back(e.wParam);
    return values;
  }
};

// A worker's burst of positions reaches the window as one message with the newest; what comes
// while the window shows it arrives at the end of the interval, again only the newest; and plain
// posts keep their place and every value.
TEST_F(WindowLayerTest, LatestPostsDeliverOnlyTheNewestValues) {
  constexpr UINT kPosition = WM_TEST_PING, kPlain = WM_TEST_PING + 1;
  PostRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  std::thread([&] {
    for (WPARAM i = 0; i < 100; ++i) wnd.PostLatestMessage(kPosition, i);
    wnd.PostMessage(kPlain, 1);
    wnd.PostMessage(kPlain, 2);
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.posted.size() == 3; }));
  EXPECT_EQ(wnd.Values(kPosition), (std::vector<WPARAM>{99}));
  EXPECT_EQ(wnd.posted.front().message, kPosition);
  EXPECT_EQ(wnd.Values(kPlain), (std::vector<WPARAM>{1, 2}));

  std::thread([&] {
    wnd.PostLatestMessage(kPosition, 100);
    wnd.PostLatestMessage(kPosition, 101);
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.Values(kPosition).back() == 101; }));
  EXPECT_EQ(wnd.Values(kPosition), (std::vector<WPARAM>{99, 101}));

  // A window gone with a delivery still queued takes nothing more.
  wnd.PostLatestMessage(kPosition, 102);
  wnd.DestroyWindow();
  EXPECT_FALSE(wnd.PostLatestMessage(kPosition, 103));
  PumpMessages();
  EXPECT_EQ(wnd.Values(kPosition), (std::vector<WPARAM>{99, 101}));
}

// The newest position waits for the end of its interval only while nothing else is posted: a
// later message (the end of a transfer) finds the bar at its end.
TEST_F(WindowLayerTest, ALatestValueArrivesBeforeAMessagePostedAfterIt) {
  constexpr UINT kPosition = WM_TEST_PING, kPlain = WM_TEST_PING + 1;
  PostRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  std::thread([&] { wnd.PostLatestMessage(kPosition, 1); }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.posted.size() == 1; }));  // its interval runs
  std::thread([&] {
    wnd.PostLatestMessage(kPosition, 2);
    wnd.PostLatestMessage(kPosition, 3);
    wnd.PostMessage(kPlain, 9);
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return !wnd.Values(kPlain).empty(); }));
  ASSERT_EQ(wnd.posted.size(), 3u);
  EXPECT_EQ(wnd.posted[1].message, kPosition);
  EXPECT_EQ(wnd.posted[1].wParam, 3u);
  EXPECT_EQ(wnd.posted[2].message, kPlain);

  // The interval that the early delivery started still paces what follows.
  std::thread([&] {
    wnd.PostLatestMessage(kPosition, 4);
    wnd.PostLatestMessage(kPosition, 5);
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.Values(kPosition).back() == 5; }));
  EXPECT_EQ(wnd.Values(kPosition), (std::vector<WPARAM>{1, 3, 5}));
}

// Counts the events Qt queues for a widget beyond its own kinds: the wakes of its posted messages.
class WakeCounter : public QObject {
public:
  int wakes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() >= QEvent::User) ++wakes;
    return false;
  }
};

// A worker's burst wakes the window's thread once (and once more to carry on inside a modal
// loop), not once a message: a wake per message made the worker and the window take turns.
TEST_F(WindowLayerTest, ABurstOfPostsWakesTheWindowOnceAndArrivesInOrder) {
  constexpr int kPosts = 100;
  PostRecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  WakeCounter counter;
  wnd.GetSafeHwnd()->installEventFilter(&counter);
  std::thread([&] {
    for (int i = 0; i < kPosts; ++i) wnd.PostMessage(WM_TEST_PING, static_cast<WPARAM>(i));
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.posted.size() == kPosts; }));
  PumpMessages();
  std::vector<WPARAM> expected(kPosts);
  for (int i = 0; i < kPosts; ++i) expected[size_t(i)] = WPARAM(i);
  EXPECT_EQ(wnd.Values(WM_TEST_PING), expected);
  EXPECT_LE(counter.wakes, 2);
}

// A window whose handler of one message runs an event loop of its own, as a modal dialog does.
class NestingWnd : public PostRecordingWnd {
public:
  WPARAM nestAt = 0;
  size_t nestUntil = 0;   // messages delivered when the inner loop ends
  size_t innerSeen = 0;   // messages delivered by the time it ended
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = PostRecordingWnd::WindowProc(message, wParam, lParam);
    if (message == WM_TEST_PING && wParam == nestAt) {
      PumpUntil([&] { return posted.size() >= nestUntil; });
      innerSeen = posted.size();
    }
    return result;
  }
};

// The rest of a burst reaches a handler's inner event loop, still in order; none is lost or
// delivered twice when the handler returns.
TEST_F(WindowLayerTest, TheRestOfABurstArrivesInsideAHandlersEventLoop) {
  constexpr int kPosts = 20;
  NestingWnd wnd;
  wnd.nestAt = 3;
  wnd.nestUntil = kPosts;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  std::thread([&] {
    for (int i = 0; i < kPosts; ++i) wnd.PostMessage(WM_TEST_PING, static_cast<WPARAM>(i));
  }).join();
  ASSERT_TRUE(PumpUntil([&] { return wnd.posted.size() >= kPosts; }));
  PumpMessages();
  EXPECT_EQ(wnd.innerSeen, size_t(kPosts));
  std::vector<WPARAM> expected(kPosts);
  for (int i = 0; i < kPosts; ++i) expected[size_t(i)] = WPARAM(i);
  EXPECT_EQ(wnd.Values(WM_TEST_PING), expected);
}

// An object whose handler of a posted event waits in an event loop of its own until a timer of its
// thread fires, as a window's handler that runs a modal dialog left open for a while does.
class TimerNestingReceiver : public QObject {
public:
  static constexpr QEvent::Type kNest = QEvent::User;
  static constexpr QEvent::Type kWake = static_cast<QEvent::Type>(QEvent::User + 1);

  explicit TimerNestingReceiver(int nestedMs) : m_nestedMs(nestedMs), m_timer(this) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { timerFired = true; });
  }
  bool timerFired = false;
  bool event(QEvent* e) override {
    if (e->type() != kNest) return QObject::event(e);
    m_timer.start(m_nestedMs);
    PumpUntil([&] { return timerFired; });
    return true;
  }

private:
  int m_nestedMs;
  QTimer m_timer;
};

// A wait ends after its bound even when a message it delivers runs an event loop that outlasts
// the bound: the inner loop takes the expiry of the wait's timer, and the wait once went to sleep
// afterwards with nothing of its own left to wake it. The wait runs on a thread of its own, which
// holds nothing but what the test puts there: on the user-interface thread whatever earlier tests
// left running (Qt's pixmap cache, once filled, flushes on a timer every 30 s) could wake a wait
// asleep for good and hide the fault. A watchdog wakes such a wait after a grace that a loaded
// machine never needs, so the fault shows as a quick failure rather than a test stopped for its time.
TEST_F(WindowLayerTest, AWaitEndsAfterAHandlersEventLoopOutlastsItsBound) {
  constexpr int kBoundMs = 5;
  constexpr int kWatchdogGraceMs = 10000;
  TimerNestingReceiver receiver(4 * kBoundMs);  // started inside the wait, so it expires after the bound
  std::unique_ptr<QThread> thread(QThread::create([&] {
    QCoreApplication::postEvent(&receiver, new QEvent(TimerNestingReceiver::kNest));
    WaitForMessages(kBoundMs);
  }));
  receiver.moveToThread(thread.get());
  thread->start();
  bool wokenByWatchdog = false;
  if (!thread->wait(QDeadlineTimer(kWatchdogGraceMs))) {
    wokenByWatchdog = true;
    QCoreApplication::postEvent(&receiver, new QEvent(TimerNestingReceiver::kWake));
    thread->wait();
  }
  EXPECT_TRUE(receiver.timerFired);
  EXPECT_FALSE(wokenByWatchdog);
}

TEST_F(WindowLayerTest, SendMessageRefusesOtherThreads) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 7));
  std::thread([&] { EXPECT_EQ(wnd.SendMessage(WM_TIMER, 3), 0); }).join();
  EXPECT_TRUE(wnd.events.empty());
}

// Transparent drawing: a mask from the key colour, then AND the mask and OR the keyed-out image.
TEST_F(WindowLayerTest, MaskDrawingLeavesTheBackgroundUnderKeyPixels) {
  const COLORREF key = RGB(255, 0, 255), ink = RGB(10, 200, 30), ground = RGB(40, 50, 60);
  CBitmap image;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  ASSERT_TRUE(image.CreateCompatibleBitmap(nullptr, 4, 1));
  CDC imageDC;
  imageDC.CreateCompatibleDC(nullptr);
  imageDC.SelectObject(&image);
  imageDC.FillSolidRect(0, 0, 4, 1, key);
  imageDC.SetPixel(1, 0, ink);
  imageDC.SetPixel(2, 0, RGB(0, 0, 0));

  CBitmap mask;
  ASSERT_TRUE(mask.CreateBitmap(4, 1, 1, 1, nullptr));
  CDC maskDC;
  maskDC.CreateCompatibleDC(nullptr);
  maskDC.SelectObject(&mask);
  imageDC.SetBkColor(key);
  maskDC.BitBlt(0, 0, 4, 1, &imageDC, 0, 0, SRCCOPY);
  EXPECT_EQ(mask.GetPixel(0, 0), RGB(255, 255, 255));  // key colour -> 1
  EXPECT_EQ(mask.GetPixel(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(mask.GetPixel(2, 0), RGB(0, 0, 0));
  // Key pixels of the image become black: mono -> colour gives black for 1 with these colours.
  imageDC.SetBkColor(RGB(0, 0, 0));
  imageDC.SetTextColor(RGB(255, 255, 255));
  imageDC.BitBlt(0, 0, 4, 1, &maskDC, 0, 0, SRCAND);
  EXPECT_EQ(image.GetPixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(image.GetPixel(1, 0), ink);

  CBitmap target;
  ASSERT_TRUE(target.CreateCompatibleBitmap(nullptr, 4, 1));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&target);
  dc.FillSolidRect(0, 0, 4, 1, ground);
  dc.SetBkColor(RGB(255, 255, 255));
  dc.SetTextColor(RGB(0, 0, 0));
  dc.BitBlt(0, 0, 4, 1, &maskDC, 0, 0, SRCAND);
  dc.BitBlt(0, 0, 4, 1, &imageDC, 0, 0, SRCPAINT);
  EXPECT_EQ(target.GetPixel(0, 0), ground);
  EXPECT_EQ(target.GetPixel(1, 0), ink);
  EXPECT_EQ(target.GetPixel(2, 0), RGB(0, 0, 0));  // black inside the picture stays black
  EXPECT_EQ(target.GetPixel(3, 0), ground);
}

TEST_F(WindowLayerTest, PaintGoesToTheBackingImage) {
  class Painted : public CWnd {
  protected:
    void OnPaint() override {
      CPaintDC dc(this);
      dc.FillSolidRect(0, 0, 5, 5, RGB(1, 2, 3));
    }
  } wnd;
  ASSERT_TRUE(wnd.Create("STATIC", "", 0, CRect(0, 0, 10, 10), nullptr, 1));
  EXPECT_EQ(wnd.GetBackingPixel(2, 2), RGB(1, 2, 3));
  EXPECT_EQ(wnd.GetBackingPixel(7, 7), GetSysColor(COLOR_BTNFACE));
}

TEST_F(WindowLayerTest, MessageBoxesAndFileDialogsGoThroughTheSink) {
  RecordingMessageSink sink;
  sink.QueueFileAnswer("/tmp/a.diazq");
  CFileDialog open(TRUE, "diazq", nullptr, 0, "Presets (*.diazq)|*.diazq||");
  EXPECT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), "/tmp/a.diazq");
  EXPECT_EQ(open.GetFileName(), "a.diazq");
  EXPECT_EQ(open.GetFileExt(), "diazq");
  CFileDialog save(FALSE);
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  // A document that is there goes to the desktop, which may then find nothing to open it with; a
  // missing one fails before it.
  const std::string document = ::testing::TempDir() + "help.pdf";
  std::FILE* file = std::fopen(document.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  int notOpened = 0;
  const auto countNotOpened = [&] { ++notOpened; };
  EXPECT_TRUE(OpenDocument(document.c_str(), countNotOpened));
  EXPECT_EQ(notOpened, 0);
  sink.SetDocumentAnswer(FALSE);
  EXPECT_TRUE(OpenDocument(document.c_str(), countNotOpened));
  EXPECT_EQ(notOpened, 1);
  EXPECT_FALSE(OpenDocument((document + ".missing").c_str(), countNotOpened));
  EXPECT_EQ(notOpened, 1);
  EXPECT_EQ(sink.Documents(), (std::vector<CString>{CString(document.c_str()), CString(document.c_str())}));
  std::remove(document.c_str());
  AfxMessageBox("hello");
  EXPECT_EQ(sink.Texts(), std::vector<CString>{"hello"});
}

// The desktop's opener may take seconds to answer. While it is at work on a document, another
// request for that document starts nothing and hears no answer of its own; other documents are not
// held up. Once the opener answers, or its answer is dropped, the document may be opened again.
TEST_F(WindowLayerTest, ADocumentHasOneOpenerAtATime) {
  std::string folder = ScratchDir() + "documents-XXXXXX";
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const CString help = (folder + "/help.pdf").c_str(), chart = (folder + "/chart.pdf").c_str();
  for (const CString& document : {help, chart}) std::ofstream(document.GetString()) << "%PDF-";
  int notOpened = 0;
  const auto countNotOpened = [&] { ++notOpened; };
  // Each round ends with an opening held by its sink; the sink goes without answering it, and the
  // next round (and the last request) must still reach the desktop.
  for (BOOL answer : {FALSE, TRUE}) {
    SCOPED_TRACE(answer ? "opened" : "not opened");
    RecordingMessageSink sink;
    sink.SetDocumentAnswer(answer);
    sink.HoldDocumentAnswers();
    notOpened = 0;
    for (int click = 0; click < 3; ++click) {
      EXPECT_TRUE(OpenDocument(help, countNotOpened));
      EXPECT_TRUE(OpenDocument(chart, countNotOpened));
    }
    EXPECT_EQ(sink.Documents(), (std::vector<CString>{help, chart}));
    sink.AnswerHeldDocuments();
    EXPECT_EQ(notOpened, answer ? 0 : 2);
    EXPECT_TRUE(OpenDocument(help, countNotOpened));
    EXPECT_EQ(sink.Documents(), (std::vector<CString>{help, chart, help}));
  }
  RecordingMessageSink sink;
  EXPECT_TRUE(OpenDocument(help, countNotOpened));
  EXPECT_EQ(sink.Documents(), std::vector<CString>{help});
  std::filesystem::remove_all(folder);
}

TEST_F(WindowLayerTest, InterfaceFacesMapToInstalledFonts) {
  CFont song, arial;
  song.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "宋体");
  arial.CreateFont(16, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Arial");
  EXPECT_EQ(QFontInfo(song.GetQFont()).family(), "WenQuanYi Micro Hei");
  EXPECT_EQ(QFontInfo(arial.GetQFont()).family(), "Liberation Sans");
}

}  // namespace

namespace {

constexpr UINT kListDialog = 9101;
const char kListTemplate[] = R"(DIALOG 9101 0 0 200 100 "Lists"
CONTROL LISTVIEW  1101 5 5 150 60 "" LVS_REPORT | LVS_SINGLESEL
CONTROL IPADDRESS 1102 5 70 80 12 ""
CONTROL COMBOBOX  1103 90 70 60 80 "" CBS_DROPDOWNLIST
)";

class KeyEatingDlg : public CDialog {
public:
  KeyEatingDlg() : CDialog(kListDialog) {}
  std::vector<UINT> seen;
  BOOL PreTranslateMessage(MSG* msg) override {
    seen.push_back(static_cast<UINT>(msg->wParam));
    return msg->wParam == VK_DOWN;
  }
};

TEST_F(WindowLayerTest, ListAddressAndComboControlsFromATemplate) {
  RegisterResource(ResourceType::Dialog, kListDialog, reinterpret_cast<const unsigned char*>(kListTemplate),
                   sizeof kListTemplate - 1);
  KeyEatingDlg dlg;
  ASSERT_TRUE(dlg.Create(kListDialog));
  auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(1101));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->InsertColumn(0, "Name", LVCFMT_LEFT, 80), 0);
  EXPECT_EQ(list->InsertColumn(1, "Value", LVCFMT_RIGHT, 60), 1);
  EXPECT_EQ(list->GetColumnCount(), 2);
  EXPECT_EQ(list->InsertItem(0, "Gain"), 0);
  EXPECT_TRUE(list->SetItemText(0, 1, "-3.0"));
  EXPECT_FALSE(list->SetItemText(0, 2, "x"));
  EXPECT_EQ(list->InsertItem(0, "Q"), 0);
  EXPECT_EQ(list->GetItemText(1, 1), "-3.0");
  EXPECT_TRUE(list->DeleteItem(0));
  EXPECT_EQ(list->GetItemCount(), 1);

  auto* address = dynamic_cast<CIPAddressCtrl*>(dlg.GetDlgItem(1102));
  ASSERT_NE(address, nullptr);
  address->SetAddress(192, 168, 4, 1);
  BYTE a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(address->GetAddress(a, b, c, d), 4);
  EXPECT_EQ(d, 1);
  address->ClearAddress();
  EXPECT_TRUE(address->IsBlank());

  auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(1103));
  ASSERT_NE(combo, nullptr);
  combo->AddString("USB");
  combo->AddString("Network");
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  combo->SetCurSel(1);
  CString text;
  combo->GetLBText(combo->GetCurSel(), text);
  EXPECT_EQ(text, "Network");

  // The dialog sees key messages of its controls first and may keep them.
  QTest::keyClick(list->m_hWnd, Qt::Key_Down);
  QTest::keyClick(list->m_hWnd, Qt::Key_Up);
  EXPECT_EQ(dlg.seen, (std::vector<UINT>{VK_DOWN, VK_UP}));
}

// Printouts and exports read a report list's columns in their inserted order, so the user cannot
// drag a column to another place on the screen.
TEST_F(WindowLayerTest, AReportListsColumnsCannotBeDraggedToANewOrder) {
  RegisterResource(ResourceType::Dialog, kListDialog, reinterpret_cast<const unsigned char*>(kListTemplate),
                   sizeof kListTemplate - 1);
  CDialog dlg(kListDialog);
  ASSERT_TRUE(dlg.Create(kListDialog));
  dlg.ShowWindow(SW_SHOW);
  auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(1101));
  ASSERT_NE(list, nullptr);
  list->InsertColumn(0, "Name", LVCFMT_LEFT, 80);
  list->InsertColumn(1, "Value", LVCFMT_RIGHT, 60);
  list->InsertColumn(2, "Unit", LVCFMT_LEFT, 60);
  QHeaderView* header = qobject_cast<QTreeWidget*>(list->m_hWnd)->header();
  EXPECT_FALSE(header->sectionsMovable());

  // Drag the last column's caption onto the middle one (a tree's first column never moves).
  QWidget* captions = header->viewport();
  const int y = header->height() / 2;
  QTest::mousePress(captions, Qt::LeftButton, Qt::NoModifier, QPoint(170, y));
  for (int x = 165; x >= 85; x -= 5) {
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, captions->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(captions, &move);
  }
  QTest::mouseRelease(captions, Qt::LeftButton, Qt::NoModifier, QPoint(85, y));
  EXPECT_EQ(header->logicalIndex(0), 0);
  EXPECT_EQ(header->logicalIndex(1), 1);
  EXPECT_EQ(header->logicalIndex(2), 2);
}

}  // namespace

namespace {

TEST_F(WindowLayerTest, AntialiasedLinesBlendTheirEdges) {
  CBitmap target;
  ASSERT_TRUE(target.CreateCompatibleBitmap(nullptr, 20, 20));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&target);
  dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 0));
  {
    Graphics g(&dc);
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    PointF points[] = {{0.0f, 0.0f}, {20.0f, 10.0f}};
    g.DrawLines(Pen(ArgbColor(255, 255, 255, 255), 2.0f), points, 2);
  }
  bool blended = false;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      BYTE r = GetRValue(target.GetPixel(x, y));
      blended |= r > 20 && r < 235;
    }
  EXPECT_TRUE(blended);
  EXPECT_EQ(target.GetPixel(10, 19), RGB(0, 0, 0));
}

}  // namespace
