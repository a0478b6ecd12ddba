// Drags made with real mouse events on the response graph of the main window (control 1101): each
// kind of drag in each view changes the shown filter, raises the graph's pending change, and
// reaches the simulated processor as the exact frames the change scanner builds, for the shown
// channel and for what follows it: the partner input of the paired input view, the other outputs
// of a link group. One drag goes the whole way over the network link.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "eq/KTVStatic.h"
#include "link/LinkGlobals.h"
#include "model/DeviceImage.h"
#include "model/KTVEQ.h"
#include "platform/ui/QtMessageSink.h"
#include "sim/SimFrame.h"
#include "sim/SimTcpServer.h"
#include "tests/support/ChangesToProcessor.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ScreenUser.h"
#include "tests/ui/eq/EqFixture.h"

namespace {

constexpr int kGraphId = 1101;

enum class View { PairedInput, OutputGroup, Effect };
enum class DragKind { Marker, BandwidthHandle, PassFilter };

struct DragCase {
  const char* name;
  View view;
  DragKind drag;
  // What the filter holds after the drag: frequency, gain index, bandwidth index.
  int freq, gainIndex, bandwidthIndex;
  // Every frame the scanner sends after the graph's notification, in order.
  std::vector<std::string> frames;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

constexpr int kBand = 3;            // a parametric band of every view
constexpr int kOutput = 2;          // shown, linked with kLinkedOutput
constexpr int kLinkedOutput = 5;
constexpr int kOutputGroup = kOutput;   // every other output keeps a group of its own
constexpr int kPairedInput = 1, kPartnerInput = 2;
constexpr int kRecord = 8;
constexpr int kPassFilterPlace = 80;    // in an input's or an output's block

// Where the processor keeps the dragged filter's record of the shown channel or of its follower.
int RecordPlace(View view, DragKind drag, bool follower) {
  const bool pass = drag == DragKind::PassFilter;
  switch (view) {
    case View::PairedInput:
      return DeviceImage::MicBlock(follower ? kPartnerInput : kPairedInput) + (pass ? kPassFilterPlace : kRecord * kBand);
    case View::OutputGroup:
      return DeviceImage::OutputBlock(follower ? kLinkedOutput : kOutput) + (pass ? kPassFilterPlace : kRecord * kBand);
    case View::Effect:
      return DeviceImage::EffectRecord(0) + (pass ? CKTV_Data::EFFECT_FILTER_OFFSET : kRecord * kBand);
  }
  return 0;
}

class GraphDrags : public EqFixture {
protected:
  void SetUp() override {
    EqFixture::SetUp();
    ASSERT_EQ(window->GetDlgItem(kGraphId), &window->m_Graph);
    graph = window->GetDlgItem(kGraphId)->GetSafeHwnd();
  }

  void Show(View view) {
    switch (view) {
      case View::PairedInput:
        window->OnMic2View();
        break;
      case View::OutputGroup:
        for (int o : {kOutput, kLinkedOutput}) Output(o)->SetLinkGroup(kOutputGroup);
        Data().UpdateOutputLinkTable();
        window->ShowOutputView(kOutput);
        break;
      case View::Effect:
        window->OnEffectView();
        break;
    }
  }
  CFilter* Filter(DragKind drag) {
    const GraphChannel channel = Graph().ShownChannel();
    return channel.eq->GetAt(drag == DragKind::PassFilter ? channel.hpfIndex : kBand);
  }

  void Send(QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(p.x, p.y);
    QMouseEvent event(type, local, graph->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
  }
  void Hover(CPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
  // Onto the point, press, through the path with the button held; the release at its end follows.
  CPoint PressAlong(CPoint from, const std::vector<CPoint>& path) {
    Hover(from);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    CPoint last = from;
    for (CPoint p : path) Send(QEvent::MouseMove, last = p, Qt::NoButton, Qt::LeftButton);
    return last;
  }
  void DragAlong(CPoint from, const std::vector<CPoint>& path) {
    const CPoint last = PressAlong(from, path);
    Send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
  }
  void DragFilter(DragKind drag, CFilter* filter) {
    const CPoint from = GrabPoint(drag, filter);
    DragAlong(from, PathFrom(drag, from));
  }
  CPoint GrabPoint(DragKind drag, CFilter* filter) {
    const CPoint centre = filter->m_rcMarker.CenterPoint();
    if (drag != DragKind::BandwidthHandle) return centre;
    Hover(centre);  // selects the band, whose handles then answer the pointer
    return filter->m_rcHighHandle.CenterPoint();
  }
  static std::vector<CPoint> PathFrom(DragKind drag, CPoint from) {
    if (drag == DragKind::BandwidthHandle) return {from + CPoint(10, 0), from + CPoint(24, 1), from + CPoint(30, 0)};
    return {from + CPoint(10, -6), from + CPoint(30, -20), from + CPoint(41, -27)};
  }
  std::vector<std::string> SendChanges() { return SendChangesTo(Data(), processor); }

  RecordingMessageSink sink;
  sim::Processor processor;
  QWidget* graph = nullptr;
};

class GraphDragsReachProcessor : public GraphDrags, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GraphDragsReachProcessor, TheDragReachesTheProcessorForTheChannelAndWhatFollowsIt) {
  const DragCase& c = GetParam();
  Show(c.view);
  CFilter* filter = Filter(c.drag);
  if (c.drag == DragKind::PassFilter) filter->SetFreq(100);   // clear of the bands and the plot's edge
  SendChanges();

  DragFilter(c.drag, filter);
  EXPECT_EQ(filter->GetFreq(), c.freq);
  EXPECT_EQ(filter->GetGainIndex(), c.gainIndex);
  EXPECT_EQ(filter->GetBandwidthIndex(), c.bandwidthIndex);
  EXPECT_TRUE(Graph().IsChangePending());

  Tick();
  EXPECT_FALSE(Graph().IsChangePending());
  const std::vector<std::string> sent = SendChanges();
  EXPECT_EQ(sent, c.frames);
  ASSERT_FALSE(sent.empty());
  // The processor holds what it was told last: the shown channel first, its follower last.
  EXPECT_EQ(LiveRecordHex(processor, RecordPlace(c.view, c.drag, false)), RecordPayload(sent.front()));
  if (c.view != View::Effect) {
    EXPECT_EQ(LiveRecordHex(processor, RecordPlace(c.view, c.drag, true)), RecordPayload(sent.back()));
  }
}

// Band 3 starts at 0.0 dB and 0.30 octave, at 317 Hz (631 Hz on the outputs). Its point moves
// 41 px right and 27 px up: 479 Hz (954 Hz) and +6.0 dB; its high-side handle 30 px right: 0.74
// octave. The high-pass moves from 100 Hz to 151 Hz. Band records: frequency, gain code, bandwidth index, slope, type; pass-filter records:
// high-pass frequency, kind, slope, then the low-pass. A partner whose high-pass stood far off
// (20 Hz) is brought there an octave a frame, and its last step goes out once more.
const DragCase kCases[] = {
    {"InputMarker", View::PairedInput, DragKind::Marker, 479, 360, 25,
     {"5a 5a 5a ee a1 01 00 03 01 03 00 08 df 01 94 02 19 00 00 00 f8 aa",
      "5a 5a 5a ee a1 01 00 03 02 03 00 08 df 01 94 02 19 00 00 00 fb aa"}},
    {"InputHandle", View::PairedInput, DragKind::BandwidthHandle, 317, 300, 69,
     {"5a 5a 5a ee a1 01 00 03 01 03 00 08 3d 01 58 02 45 00 00 00 8a aa",
      "5a 5a 5a ee a1 01 00 03 02 03 00 08 3d 01 58 02 45 00 00 00 89 aa"}},
    {"InputPassFilter", View::PairedInput, DragKind::PassFilter, 151, 300, 25,
     {"5a 5a 5a ee a1 01 00 03 01 0a 00 08 97 00 02 02 20 4e 02 02 59 aa",
      "5a 5a 5a ee a1 01 00 03 02 0a 00 08 28 00 02 02 20 4e 02 02 e5 aa",
      "5a 5a 5a ee a1 01 00 03 02 0a 00 08 50 00 02 02 20 4e 02 02 9d aa",
      "5a 5a 5a ee a1 01 00 03 02 0a 00 08 97 00 02 02 20 4e 02 02 5a aa",
      "5a 5a 5a ee a1 01 00 03 02 0a 00 08 97 00 02 02 20 4e 02 02 5a aa",
      // the page copies the low-pass along with the high-pass
      "5a 5a 5a ee a1 01 00 03 02 0a 00 08 97 00 02 02 20 4e 02 02 5a aa"}},
    // Output frames carry the link flag in byte 10.
    {"OutputMarker", View::OutputGroup, DragKind::Marker, 954, 360, 25,
     {"5a 5a 5a ee a1 01 00 04 02 03 01 08 ba 03 94 02 19 00 00 00 9a aa",
      "5a 5a 5a ee a1 01 00 04 05 03 01 08 ba 03 94 02 19 00 00 00 9d aa"}},
    {"OutputHandle", View::OutputGroup, DragKind::BandwidthHandle, 631, 300, 69,
     {"5a 5a 5a ee a1 01 00 04 02 03 01 08 77 02 58 02 45 00 00 00 c6 aa",
      "5a 5a 5a ee a1 01 00 04 05 03 01 08 77 02 58 02 45 00 00 00 c1 aa"}},
    {"OutputPassFilter", View::OutputGroup, DragKind::PassFilter, 151, 300, 25,
     {"5a 5a 5a ee a1 01 00 04 02 0a 01 08 97 00 02 00 20 4e 02 00 5c aa",
      "5a 5a 5a ee a1 01 00 04 05 0a 01 08 28 00 02 00 20 4e 02 00 e4 aa",
      "5a 5a 5a ee a1 01 00 04 05 0a 01 08 50 00 02 00 20 4e 02 00 9c aa",
      "5a 5a 5a ee a1 01 00 04 05 0a 01 08 97 00 02 00 20 4e 02 00 5b aa",
      "5a 5a 5a ee a1 01 00 04 05 0a 01 08 97 00 02 00 20 4e 02 00 5b aa"}},
    {"EffectMarker", View::Effect, DragKind::Marker, 479, 360, 25,
     {"5a 5a 5a ee a1 01 00 02 00 03 00 08 df 01 94 02 19 00 00 00 f8 aa"}},
    {"EffectHandle", View::Effect, DragKind::BandwidthHandle, 317, 300, 69,
     {"5a 5a 5a ee a1 01 00 02 00 03 00 08 3d 01 58 02 45 00 00 00 8a aa"}},
    {"EffectPassFilter", View::Effect, DragKind::PassFilter, 151, 300, 25,
     {"5a 5a 5a ee a1 01 00 02 00 08 00 08 97 00 02 02 20 4e 02 02 5b aa"}},
};

INSTANTIATE_TEST_SUITE_P(EveryViewAndKind, GraphDragsReachProcessor, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window connected to the processor over TCP: the link's own scanner takes the drag of a
// band point of a grouped output to the processor for both outputs of the group.
class GraphDragOverTcp : public GraphDrags {
protected:
  void SetUp() override {
    setenv("SABREL_CONFIG_DIR", (::testing::TempDir() + "sabrel-graph-drags").c_str(), 1);
    GraphDrags::SetUp();
    // The processor starts with the program the window shows, so the first read changes nothing.
    Data().SetAllChanged(TRUE);
    SendChanges();
    ASSERT_TRUE(server.Start());
    g_strNetAddress = "127.0.0.1";
    g_nNetPort = server.Port();
  }
  void TearDown() override {
    window->Disconnect();
    GraphDrags::TearDown();
  }
  sim::TcpServer server{processor};
};

TEST_F(GraphDragOverTcp, ABandPointDraggedOnAGroupedOutputReachesTheProcessorForTheGroup) {
  const std::vector<CString> transferEnded{"数据传输结束"};
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == transferEnded; }));
  Show(View::OutputGroup);
  CFilter* band = Filter(DragKind::Marker);
  DragFilter(DragKind::Marker, band);
  EXPECT_EQ(band->GetFreq(), 954);
  EXPECT_EQ(band->GetGainIndex(), 360);

  // The band and its copy in the other output of the group, once the graph's timer told the page.
  const std::string payload = "ba 03 94 02 19 00 00 00";
  ASSERT_TRUE(PumpUntil([&] {
    return LiveRecordHex(processor, RecordPlace(View::OutputGroup, DragKind::Marker, false)) == payload &&
           LiveRecordHex(processor, RecordPlace(View::OutputGroup, DragKind::Marker, true)) == payload;
  }));
  EXPECT_FALSE(Graph().IsChangePending());
}

// ---------------------------------------------------------------------------------------------
// A press lasts as long as its button

struct Part {
  View view;
  DragKind drag;
};

std::string PartName(const ::testing::TestParamInfo<Part>& info) {
  static const char* const views[] = {"Input", "Output", "Effect"};
  static const char* const drags[] = {"Point", "BandwidthHandle", "PassFilter"};
  return std::string(views[static_cast<int>(info.param.view)]) + drags[static_cast<int>(info.param.drag)];
}

// Mid-drag a box opens on its own (the link failing), takes the mouse, and the release goes to it.
// The drag ends there as a release would end it: the page hears its last change, and afterwards
// the bare pointer crossing the graph moves nothing and sends nothing.
class InterruptedGraphDrag : public GraphDrags, public ::testing::WithParamInterface<Part> {};

TEST_P(InterruptedGraphDrag, EndsWhenABoxTakesTheMouseAndTheBarePointerDragsNothing) {
  const Part part = GetParam();
  Show(part.view);
  Graph().KillTimer(CKTVStatic::GRAPH_TIMER);  // it ticks when the test says
  CFilter* filter = Filter(part.drag);
  if (part.drag == DragKind::PassFilter) filter->SetFreq(100);
  SendChanges();

  const CPoint from = GrabPoint(part.drag, filter);
  const CPoint last = PressAlong(from, PathFrom(part.drag, from));
  ASSERT_TRUE(filter->m_bMarkerGrabbed || filter->m_bHighHandleGrabbed);
  {
    MessageSink* recording = GetMessageSink();
    InstallQtMessageSink();
    ScreenUser user;
    user.Press(QMessageBox::Ok);
    AfxMessageBox("Unable to Open NetWork");
    SetMessageSink(recording);
    ASSERT_EQ(user.Boxes(), std::vector<std::string>{"Unable to Open NetWork"});
  }
  EXPECT_FALSE(filter->m_bMarkerGrabbed || filter->m_bLowHandleGrabbed || filter->m_bHighHandleGrabbed);
  EXPECT_TRUE(Graph().IsChangePending());  // the page hears the last change at the next tick
  Tick();
  SendChanges();
  const int freq = filter->GetFreq(), gain = filter->GetGainIndex(), bandwidth = filter->GetBandwidthIndex();

  for (CPoint p : {last + CPoint(60, -40), last + CPoint(140, 50), last + CPoint(-200, 80)}) Hover(p);
  Tick();
  EXPECT_EQ(filter->GetFreq(), freq);
  EXPECT_EQ(filter->GetGainIndex(), gain);
  EXPECT_EQ(filter->GetBandwidthIndex(), bandwidth);
  EXPECT_EQ(SendChanges(), std::vector<std::string>{});
}

// The press on a band point takes the focus from a field that holds an out-of-range value, whose
// commit opens a box: the press ended before it began, and the bare pointer afterwards drags nothing.
TEST_F(GraphDrags, APressWhoseFocusChangeOpensABoxGrabsNothing) {
  Show(View::PairedInput);
  CFilter* band = Filter(DragKind::Marker);
  CNumEdit& field = window->m_InputEqPage.m_FreqEdit[kBand + 1];
  field.SetFocus();
  QTest::keyClicks(field.m_hWnd, "25000");
  const CPoint point = band->m_rcMarker.CenterPoint();
  Hover(point);
  {
    MessageSink* recording = GetMessageSink();
    InstallQtMessageSink();
    ScreenUser user;
    user.Press(QMessageBox::Ok);
    // As the screen delivers a press: to the window, which moves the focus before the graph hears it.
    QTest::mousePress(window->m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      graph->mapTo(window->m_hWnd, QPoint(point.x, point.y)));
    SetMessageSink(recording);
    ASSERT_EQ(user.Boxes(), std::vector<std::string>{"数据超出范围"});
  }
  EXPECT_FALSE(band->m_bMarkerGrabbed);
  const int freq = band->GetFreq(), gain = band->GetGainIndex();
  for (CPoint p : {point + CPoint(40, -30), point + CPoint(90, -60)}) Hover(p);
  EXPECT_EQ(band->GetFreq(), freq);
  EXPECT_EQ(band->GetGainIndex(), gain);
  QTest::mouseRelease(window->m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
}

INSTANTIATE_TEST_SUITE_P(EveryViewAndPart, InterruptedGraphDrag,
                         ::testing::Values(Part{View::PairedInput, DragKind::Marker},
                                           Part{View::PairedInput, DragKind::BandwidthHandle},
                                           Part{View::PairedInput, DragKind::PassFilter},
                                           Part{View::OutputGroup, DragKind::Marker},
                                           Part{View::OutputGroup, DragKind::BandwidthHandle},
                                           Part{View::OutputGroup, DragKind::PassFilter},
                                           Part{View::Effect, DragKind::Marker},
                                           Part{View::Effect, DragKind::BandwidthHandle},
                                           Part{View::Effect, DragKind::PassFilter}),
                         PartName);

// ---------------------------------------------------------------------------------------------
// A read takes over what a drag has not yet told

// The stored program whose band 3 differs between the shown channel and its follower.
constexpr int kStoredProgram = 5;
const std::vector<BYTE> kShownBand = {0xe8, 0x03, 0xbc, 0x02, 0x19, 0x00, 0x00, 0x00};     // 1000 Hz, +10 dB
const std::vector<BYTE> kFollowerBand = {0xd0, 0x07, 0xf4, 0x01, 0x28, 0x00, 0x00, 0x00};  // 2000 Hz, -10 dB

bool IsMetersPoll(const sim::ReceivedFrame& received) {
  constexpr BYTE kMetersItem = 3;
  return received.frame.cmd == sim::kCmdRead && received.frame.type == BLOCK_SYSTEM && received.frame.b8 == kMetersItem;
}

class ReadTakesOverADrag : public GraphDragOverTcp, public ::testing::WithParamInterface<View> {
protected:
  // The processor's stored program is the window's, but for band 3 of the shown channel and of
  // its follower.
  void StoreDifferingPair(View view) {
    std::vector<BYTE> image = processor.Image(0);
    for (bool follower : {false, true}) {
      const std::vector<BYTE>& band = follower ? kFollowerBand : kShownBand;
      std::copy(band.begin(), band.end(), image.begin() + RecordPlace(view, DragKind::Marker, follower));
    }
    processor.SetImage(kStoredProgram, image);
  }
  // Once the link has polled the meters after this, it has sent every change made before.
  void WaitUntilTheLinkIsIdle() {
    const size_t from = processor.Received().size();
    ASSERT_TRUE(PumpUntil([&] {
      const std::vector<sim::ReceivedFrame> received = processor.Received();
      return std::any_of(received.begin() + static_cast<std::ptrdiff_t>(from), received.end(), IsMetersPoll);
    }));
  }
  std::string Hex(const std::vector<BYTE>& bytes) { return FrameHex(bytes); }
};

// The user lets go of a band and recalls a program at once; the processor answers before the
// graph's timer ticks. The tick after the read copies nothing and sends nothing: the window and
// the processor hold the stored program, the follower's band included.
TEST_P(ReadTakesOverADrag, ARecallAnsweredBeforeTheTickLeavesTheStoredProgram) {
  const View view = GetParam();
  const std::vector<CString> transferEnded{"数据传输结束"};
  Show(view);
  Data().SetAllChanged(TRUE);
  SendChanges();
  StoreDifferingPair(view);
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == transferEnded; }));

  // The timer ticks when the test says, after the read.
  Graph().KillTimer(CKTVStatic::GRAPH_TIMER);
  CFilter* band = Filter(DragKind::Marker);
  DragFilter(DragKind::Marker, band);
  ASSERT_TRUE(Graph().IsChangePending());
  sink.Clear();
  window->RecallProgram(kStoredProgram);
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == transferEnded; }));
  ASSERT_FALSE(Graph().IsTimerSet(CKTVStatic::GRAPH_TIMER));
  Tick();
  WaitUntilTheLinkIsIdle();

  for (bool follower : {false, true}) {
    SCOPED_TRACE(follower ? "the follower" : "the shown channel");
    const std::vector<BYTE>& stored = follower ? kFollowerBand : kShownBand;
    CFilter* shown = !follower                   ? band
                     : view == View::PairedInput ? Mic(kPartnerInput)->GetFilter(kBand)
                                                 : Output(kLinkedOutput)->GetBand(kBand);
    EXPECT_EQ(shown->GetFreq(), stored[0] | stored[1] << 8);
    EXPECT_EQ(shown->GetGainIndex() + 300, stored[2] | stored[3] << 8);
    EXPECT_EQ(shown->GetBandwidthIndex(), stored[4]);
    EXPECT_EQ(LiveRecordHex(processor, RecordPlace(view, DragKind::Marker, follower)), Hex(stored));
  }
}

// An arrow held on the equaliser page when the recall disables the window: the press ends there,
// and the spin's late steps and notices tell nothing after the read.
TEST_F(ReadTakesOverADrag, AnArrowHeldWhenTheRecallBeginsTellsNothingAfterTheRead) {
  const std::vector<CString> transferEnded{"数据传输结束"};
  Show(View::PairedInput);
  Data().SetAllChanged(TRUE);
  SendChanges();
  StoreDifferingPair(View::PairedInput);
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == transferEnded; }));

  CNumSpin& spin = window->m_InputEqPage.m_GainSpin[kBand];
  const QPoint upArrow(spin.m_hWnd->width() / 2, 2);
  QTest::mousePress(spin.m_hWnd, Qt::LeftButton, Qt::NoModifier, upArrow);
  sink.Clear();
  window->RecallProgram(kStoredProgram);
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == transferEnded; }));
  // The spin's timers tick late, after the read.
  spin.SendMessage(WM_TIMER, CSpinButtonCtrl::kRepeatTimer);
  spin.SendMessage(WM_TIMER, CNumSpin::kNotifyTimer);
  WaitUntilTheLinkIsIdle();
  QTest::mouseRelease(window->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

  for (bool follower : {false, true}) {
    SCOPED_TRACE(follower ? "the follower" : "the shown channel");
    const std::vector<BYTE>& stored = follower ? kFollowerBand : kShownBand;
    EXPECT_EQ(Mic(follower ? kPartnerInput : kPairedInput)->GetFilter(kBand)->GetGainIndex() + 300,
              stored[2] | stored[3] << 8);
    EXPECT_EQ(LiveRecordHex(processor, RecordPlace(View::PairedInput, DragKind::Marker, follower)), Hex(stored));
  }
}

INSTANTIATE_TEST_SUITE_P(PairedInputsAndLinkedOutputs, ReadTakesOverADrag,
                         ::testing::Values(View::PairedInput, View::OutputGroup),
                         [](const auto& info) { return info.param == View::PairedInput ? "PairedInputs" : "LinkedOutputs"; });

}  // namespace
