// The response graph: its geometry, what each view paints (through a recording canvas), a few
// pixels of the real backing image, and dragging with synthesized mouse messages.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "EqFixture.h"
#include "RecordingCanvas.h"
#include "eq/3EQDlg.h"
#include "eq/GraphPainter.h"
#include "eq/KTVStatic.h"
#include "model/KTVEQ.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ImageSurface.h"

namespace {

enum class View { Input, Output, Effect };

class ResponseGraph : public EqFixture {
protected:
  void Show(View view) {
    if (view == View::Input) window->OnMic1View();
    if (view == View::Output) window->ShowOutputView(2);
    if (view == View::Effect) window->OnEffectView();
  }
  CKTVEQ& ShownEQ() { return *Graph().ShownChannel().eq; }
  RecordingCanvas Paint() {
    RecordingCanvas canvas;
    Graph().PaintView(canvas);
    return canvas;
  }
  CPoint Centre(CFilter* f) { return f->m_rcMarker.CenterPoint(); }
  // Onto the point, press, and move with the button held; no release yet.
  void PressAndMove(CPoint from, CPoint to) {
    Mouse(WM_MOUSEMOVE, from);
    Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
  }
  // The band or pass filter pointed at; where points lie on one another the page's choice (which
  // writes the graph's band directly) makes it the one.
  void Select(int index) {
    Mouse(WM_MOUSEMOVE, Centre(ShownBand(index)));
    Graph().m_nSelBand = index;
  }

public:
  // An output's band 1 at 55 Hz, +5 dB, 0.30 octave, and band 6 at 20 kHz.
  void ArrangeReadoutPicture() {
    ShownBand(0)->SetFreq(55);
    ShownBand(0)->SetGainIndex(350);
    ShownBand(0)->SetBandwidthIndex(25);
    ShownBand(5)->SetFreq(20000);
  }
  CFilter* ShownBand(int i) { return ShownEQ().GetAt(i); }
};

TEST_F(ResponseGraph, LaysOutThePlotTheGridAndTheZeroRowAtTheControlSize) {
  EXPECT_EQ(Graph().GetGraphRect(), CRect(35, 10, 708, 304));
  const int expected[27] = {35,  74,  102, 124, 141, 156, 169, 181, 191, 259, 298, 326, 348, 365,
                            380, 393, 405, 415, 483, 522, 550, 572, 589, 604, 617, 629, 639};
  EXPECT_EQ(std::vector<int>(Graph().GetGridX(), Graph().GetGridX() + 27), std::vector<int>(expected, expected + 27));
  EXPECT_EQ(Mic(0)->GetZeroRow(), 108);
  EXPECT_EQ(Output(3)->GetCurveOffset(), 108);
}

// Plot, fill on the zero row, 26 grid columns and 12 rows, then the curves with the shown
// channel on top, in every view.
TEST_F(ResponseGraph, PaintsThePlotTheFillTheGridAndTheCurvesInOrder) {
  Mic(1)->SetCurveShown(TRUE);
  Output(5)->SetShown(TRUE);
  for (View view : {View::Input, View::Output, View::Effect}) {
    SCOPED_TRACE(static_cast<int>(view));
    Show(view);
    Graph().m_nSelBand = 2;
    ShownBand(2)->SetGainIndex(400);
    RecordingCanvas canvas = Paint();
    ASSERT_GT(canvas.calls.size(), 40u);
    EXPECT_EQ(canvas.calls[0].kind, CanvasCall::Rect);
    EXPECT_EQ(canvas.calls[0].rect, CRect(35, 10, 708, 304));
    EXPECT_EQ(canvas.calls[0].colour, GraphPainter::PLOT_GREEN);
    EXPECT_EQ(canvas.calls[0].fill, GraphPainter::BLACK);
    const CanvasCall& fill = canvas.calls[1];
    ASSERT_EQ(fill.kind, CanvasCall::Poly);
    ASSERT_EQ(fill.points.size(), 243u);
    EXPECT_EQ(fill.colour, GraphPainter::FILL_BLUE_GREY);
    EXPECT_EQ(fill.points.front(), CPoint(fill.points[1].x, 108));
    EXPECT_EQ(fill.points.back(), CPoint(707, 108));
    EXPECT_EQ(fill.points[241].x, 707);
    EXPECT_LT(fill.points[1 + 120].y, 108);   // the band's peak region rises above 0 dB
    for (int k = 2; k < 2 + 38; ++k) EXPECT_EQ(canvas.calls[k].kind, CanvasCall::Line) << k;
    EXPECT_EQ(canvas.calls[2].rect, CRect(74, 10, 74, 304));
    EXPECT_EQ(canvas.calls[2 + 26].rect, CRect(35, 34, 708, 34));
    EXPECT_EQ(canvas.calls[2 + 37].rect, CRect(35, 304, 708, 304));
    const auto curves = canvas.Of(CanvasCall::Curve);
    ASSERT_FALSE(curves.empty());
    const ArgbColor shown = view == View::Input    ? Mic(0)->GetGdiColor()
                            : view == View::Output ? Output(2)->GetCurveColor()
                                                   : Data().GetGdiColor();
    EXPECT_EQ(curves.back().argb, shown);
    EXPECT_EQ(curves.size(), view == View::Input ? 3u : 3u);   // output 5, input 1, the shown one
  }
}

struct LockCase {
  View view;
  bool eqLock, cutLock;
};

// Band numbers, the values label and the handles go with the EQ lock, the tags with the cut lock.
TEST_F(ResponseGraph, EachLockHidesItsOwnLayers) {
  const LockCase cases[] = {
      {View::Input, false, false}, {View::Input, true, false}, {View::Input, false, true}, {View::Input, true, true},
      {View::Output, true, false}, {View::Output, false, true}, {View::Effect, true, false}, {View::Effect, false, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.view) << c.eqLock << c.cutLock);
    ClearLocks();
    Show(c.view);
    Mouse(WM_MOUSEMOVE, Centre(ShownBand(2)));
    ASSERT_EQ(Graph().GetSelFilter(), ShownBand(2));
    int* eq = c.view == View::Input ? &g_bLockMic[LOCK_MIC_EQ] : c.view == View::Output ? &g_bLockOutput[LOCK_OUTPUT_EQ] : &g_bLockEffect[LOCK_EFFECT_EQ];
    int* cut = c.view == View::Input ? &g_bLockMic[LOCK_MIC_CUT] : c.view == View::Output ? &g_bLockOutput[LOCK_OUTPUT_CROSSOVER] : &g_bLockEffect[LOCK_EFFECT_CUT];
    *eq = c.eqLock;
    *cut = c.cutLock;
    const RecordingCanvas canvas = Paint();
    const int bands = Graph().ShownChannel().bandCount;
    int numbers = 0, tags = 0, handles = 0;
    for (const CanvasCall& t : canvas.Of(CanvasCall::Text)) {
      numbers += t.text.size() == 1 && isdigit(t.text[0]);
      tags += t.text == "LC" || t.text == "HC" || t.text == "H" || t.text == "L";
    }
    for (const CanvasCall& r : canvas.Of(CanvasCall::Rect)) handles += r.fill == GraphPainter::FILL_BLUE_GREY;
    EXPECT_EQ(numbers, c.eqLock ? 0 : bands);
    EXPECT_EQ(handles, c.eqLock ? 0 : 2);
    EXPECT_EQ(tags, c.cutLock ? 0 : 2);
    EXPECT_EQ(canvas.FindText(GraphPainter::ValuesText(*ShownBand(2)).GetString()) != nullptr, !c.eqLock);
  }
}

// Where nothing stands in the way, each text stands where the view's rules put it: a number at
// 20 Hz right-aligned in its marker in the input view and left-aligned in the output view, one
// elsewhere centred in the input view; the chosen band's values 25 pixels under its marker from its
// left edge, and at the right edge from 145 pixels before the plot's edge. (The boxes are the
// letters' own.)
TEST_F(ResponseGraph, PlacesNumbersValuesAndTagsAsEachViewDoesWhereNothingIsInTheWay) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(1);
  band->SetFreq(20);
  band->SetGainIndex(420);   // +12 dB, clear of the pass-filter tags on the 0 dB row
  RecordingCanvas input = Paint();
  EXPECT_EQ(input.FindText("2")->rect.right, band->m_rcMarker.right);
  EXPECT_EQ(input.FindText("2")->rect.top, band->m_rcMarker.top);
  const CRect fourth = Mic(0)->GetFilter(3)->m_rcMarker;
  const CRect four = input.FindText("4")->rect;
  EXPECT_NEAR(four.left + four.right, fourth.left + fourth.right, 1);
  EXPECT_TRUE(input.FindText("LC") && input.FindText("HC"));

  Show(View::Output);
  band = Output(2)->GetBand(1);
  band->SetFreq(20);
  band->SetGainIndex(420);
  RecordingCanvas output = Paint();
  EXPECT_EQ(output.FindText("2")->rect.left, 35);
  EXPECT_EQ(output.FindText("2")->rect.top, band->m_rcMarker.top);
  EXPECT_TRUE(output.FindText("H") && output.FindText("L"));

  CFilter* third = Output(2)->GetBand(2);
  third->SetFreq(1000);
  third->SetGainIndex(420);
  third->SetBandwidthIndex(95);
  Graph().m_nSelBand = 2;
  RecordingCanvas first = Paint();
  const CanvasCall* values = first.FindText("1000Hz 12.0dB 1.00");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->rect.TopLeft(), CPoint(third->m_rcMarker.left, third->m_rcMarker.top + 25));
  third->SetFreq(20000);
  RecordingCanvas atEdge = Paint();
  values = atEdge.FindText("20000Hz 12.0dB 1.00");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->rect.TopLeft(), CPoint(708 - 145, third->m_rcMarker.top + 25));
}

// The plot is painted clipped to itself, and a band at 20 Hz has half its marker outside: its
// number is placed in the part inside, so it shows in every view.
TEST_F(ResponseGraph, ABandAtTwentyHertzShowsItsNumberInEveryView) {
  for (View view : {View::Input, View::Output, View::Effect}) {
    SCOPED_TRACE(static_cast<int>(view));
    Show(view);
    CFilter* band = ShownBand(0);
    band->SetFreq(20);
    band->SetGainIndex(420);   // +12 dB, clear of the pass-filter tags on the 0 dB row
    const CRect marker = band->m_rcMarker;
    ASSERT_LT(marker.left, Graph().GetGraphRect().left);
    const RecordingCanvas canvas = Paint();
    const CanvasCall* number = canvas.FindText("1");
    ASSERT_TRUE(number);
    EXPECT_GE(number->rect.left, Graph().GetGraphRect().left);
    Graph().Redraw();
    int white = 0;
    for (int y = marker.top; y < marker.bottom; ++y)
      for (int x = marker.left; x < marker.right; ++x) white += Graph().GetBackingPixel(x, y) == GraphPainter::WHITE;
    EXPECT_GT(white, 0);
  }
}

TEST_F(ResponseGraph, TheOpticalSecondInputShowsTheGridOnlyAndIgnoresTheMouse) {
  Mic(1)->SetSignalSource(4);
  window->OnMic2View();
  const RecordingCanvas canvas = Paint();
  ASSERT_EQ(canvas.calls.size(), 1u + 38u);
  EXPECT_EQ(canvas.Of(CanvasCall::Poly).size(), 0u);
  Mouse(WM_MOUSEMOVE, Centre(Mic(1)->GetFilter(2)));
  EXPECT_EQ(Graph().GetSelFilter(), nullptr);
}

// An index left over from another view never reaches past the shown set.
TEST_F(ResponseGraph, ClampsTheSelectedIndexToTheShownSet) {
  Show(View::Input);
  Graph().m_nSelBand = 10;
  Show(View::Output);
  const RecordingCanvas canvas = Paint();
  EXPECT_EQ(Graph().m_nSelBand, 8);
  EXPECT_TRUE(canvas.FindText(CString::Formatted("%dHz", Output(2)->GetLPF()->GetFrequency()).GetString()));
}

TEST_F(ResponseGraph, TheFirstInputViewMakesOutputZeroTheGraphsOutput) {
  Show(View::Output);
  Show(View::Input);
  EXPECT_EQ(Graph().GetCurOutput(), 0);
}

TEST_F(ResponseGraph, TheBackingImageShowsThePlotFrameAndTheShownCurveOnTop) {
  Show(View::Effect);
  Graph().Redraw();
  const COLORREF green = GraphPainter::PLOT_GREEN;
  EXPECT_EQ(Graph().GetBackingPixel(35, 10), green);
  EXPECT_EQ(Graph().GetBackingPixel(707, 303), green);
  EXPECT_EQ(Graph().GetBackingPixel(36, 290), GraphPainter::BLACK);
  EXPECT_EQ(Graph().GetBackingPixel(415, 200), GraphPainter::GRID_GREEN);
  // The frame labels stay outside the plot.
  EXPECT_EQ(Graph().GetBackingPixel(2, 2), GraphPainter::BLACK);
  const ArgbColor c = Data().GetGdiColor();
  EXPECT_EQ(Graph().GetBackingPixel(200, 108), RGB(c.r, c.g, c.b));
}

TEST_F(ResponseGraph, WritesPicturesOfEachView) {
  const QString dir = SABREL_PICTURE_DIR;
  struct Picture {
    View view;
    const char* name;
  };
  for (Picture p : {Picture{View::Effect, "graph_effect.png"}, Picture{View::Input, "graph_input.png"},
                    Picture{View::Output, "graph_output.png"}}) {
    Show(p.view);
    for (int i = 0; i < Graph().ShownChannel().bandCount; ++i) ShownBand(i)->SetGainIndex(300 + 40 * ((i % 3) - 1) + 10 * i);
    Mouse(WM_MOUSEMOVE, Centre(ShownBand(1)));
    Graph().Invalidate(FALSE);
    PumpMessages();
    const CString path = (dir + "/" + p.name).toUtf8().constData();
    ASSERT_TRUE(Graph().SaveSnapshot(path)) << p.name;
    EXPECT_TRUE(QFile::exists(dir + "/" + p.name));
  }
}

// ---------------------------------------------------------------------------------------------
// Texts: no readout, band number or pass-filter tag covers another

// Where a painted text's letters stand: its size in the graph's font, placed in its rectangle as
// its format aligns it.
CRect LettersOf(const CanvasCall& text) {
  CDC dc;
  const CSize size = dc.GetTextExtent(CString(text.text));
  int left = text.rect.left;
  if (text.format & DT_CENTER) left += (text.rect.Width() - size.cx) / 2;
  else if (text.format & DT_RIGHT) left = text.rect.right - size.cx;
  return CRect(left, text.rect.top, left + size.cx, text.rect.top + size.cy);
}

bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct TextCase {
  const char* what;
  View view;
  std::function<void(ResponseGraph&)> arrange;
  int selected;   // the band or pass filter pointed at
  const char* readout;
};

// The view the user sees: band 1 of an output at 55 Hz chosen, band 6 at 20 kHz, and crowded
// neighbours: bands on one another, at both edges, beside the pass filters.
const TextCase kTextCases[] = {
    {"band 1 at 55 Hz chosen, band 6 at 20 kHz", View::Output,
     [](ResponseGraph& t) { t.ArrangeReadoutPicture(); }, 0, "55Hz 5.0dB 0.30"},
    {"an input band on the high cut", View::Input,
     [](ResponseGraph& t) { t.ShownBand(8)->SetFreq(20000); }, 8, nullptr},
    {"three bands a few hertz apart", View::Output,
     [](ResponseGraph& t) {
       for (int i = 2; i < 5; ++i) t.ShownBand(i)->SetFreq(1000 + 40 * i);
     },
     3, nullptr},
    {"every effect band on one point", View::Effect,
     [](ResponseGraph& t) {
       for (int i = 0; i < 5; ++i) t.ShownBand(i)->SetFreq(500);
     },
     2, nullptr},
    {"bands and the low cut at 20 Hz, the low cut chosen", View::Input,
     [](ResponseGraph& t) {
       for (int i = 0; i < 3; ++i) t.ShownBand(i)->SetFreq(20);
       t.ShownBand(9)->SetFreq(20);
     },
     9, "20Hz"},
    {"bands at the top and the bottom of the scale", View::Output,
     [](ResponseGraph& t) {
       t.ShownBand(0)->SetGainIndex(450);
       t.ShownBand(1)->SetGainIndex(0);
       t.ShownBand(1)->SetFreq(60);
     },
     1, nullptr},
};

TEST_F(ResponseGraph, NoReadoutBandNumberOrTagCoversAnother) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.what);
    Show(c.view);
    c.arrange(*this);
    Select(c.selected);
    const RecordingCanvas canvas = Paint();
    const std::vector<CanvasCall> texts = canvas.Of(CanvasCall::Text);
    ASSERT_GE(texts.size(), static_cast<size_t>(Graph().ShownChannel().bandCount + 3));
    if (c.readout) {
      EXPECT_TRUE(canvas.FindText(c.readout)) << c.readout;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      const CRect a = LettersOf(texts[i]);
      EXPECT_TRUE(a.left >= 35 && a.right <= 708 && a.top >= 10 && a.bottom <= 304) << texts[i].text << " leaves the plot";
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(a, LettersOf(texts[j]))) << "\"" << texts[i].text << "\" on \"" << texts[j].text << "\"";
    }
  }
}

// The chosen band's bandwidth handles are painted over the texts: a readout moved off a
// neighbour's number must not land under one (a handle once sat on the "z" of "58Hz").
TEST_F(ResponseGraph, NoReadoutStandsUnderTheChosenBandsHandles) {
  struct HandleCase {
    const char* what;
    int chosen;
    std::function<void(ResponseGraph&)> arrange;
  };
  const HandleCase cases[] = {
      {"band 1 at 55 Hz +5.0 dB", 0, [](ResponseGraph& t) { t.ArrangeReadoutPicture(); }},
      {"band 1 at 58 Hz +5.4 dB", 0, [](ResponseGraph& t) {
         t.ArrangeReadoutPicture();
         t.ShownBand(0)->SetFreq(58);
         t.ShownBand(0)->SetGainIndex(354);
       }},
      {"band 1 at 58 Hz -5.4 dB", 0, [](ResponseGraph& t) {
         t.ArrangeReadoutPicture();
         t.ShownBand(0)->SetFreq(58);
         t.ShownBand(0)->SetGainIndex(246);
       }},
      {"band 3 between its neighbours", 2, [](ResponseGraph& t) {
         for (int i = 1; i < 4; ++i) t.ShownBand(i)->SetFreq(250 + 60 * i);
         t.ShownBand(2)->SetGainIndex(330);
       }},
  };
  for (const HandleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Show(View::Output);
    c.arrange(*this);
    Select(c.chosen);
    const RecordingCanvas canvas = Paint();
    const CFilter* band = ShownBand(c.chosen);
    const CRect handles[] = {band->m_rcLowHandle, band->m_rcHighHandle};
    int readouts = 0;
    for (const CanvasCall& text : canvas.Of(CanvasCall::Text)) {
      if (text.text.find("Hz") == std::string::npos) continue;
      ++readouts;
      for (const CRect& h : handles) EXPECT_FALSE(Overlap(LettersOf(text), h)) << "\"" << text.text << "\" under a handle";
    }
    EXPECT_EQ(readouts, 1);
  }
}

TEST_F(ResponseGraph, WritesThePictureOfAnOutputsReadout) {
  Show(View::Output);
  ArrangeReadoutPicture();
  Select(0);
  Graph().Invalidate(FALSE);
  PumpMessages();
  ASSERT_TRUE(Graph().SaveSnapshot(SABREL_PICTURE_DIR "/graph_readout_en.png"));
}

// ---------------------------------------------------------------------------------------------
// Dragging

TEST_F(ResponseGraph, DraggingABandChangesItNotifiesTheOwnerAndSelectsItsSlider) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(2);
  const int freq = band->GetFreq();
  const CPoint c = Centre(band);
  Mouse(WM_MOUSEMOVE, c);
  EXPECT_TRUE(Graph().IsHot());
  Mouse(WM_LBUTTONDOWN, c, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, c + CPoint(40, -30), MK_LBUTTON);
  EXPECT_GT(band->GetFreq(), freq);
  EXPECT_GT(band->GetGainIndex(), 300);
  EXPECT_TRUE(band->IsChanged());
  EXPECT_TRUE(Graph().IsChangePending());
  Mouse(WM_LBUTTONUP, c + CPoint(40, -30));
  EXPECT_EQ(CWnd::GetFocus(), &window->m_InputEqPage.m_GainSlider[2]);
  EXPECT_EQ(window->m_InputEqPage.m_GainSlider[2].GetPos(), 450 - band->GetGainIndex());
  Tick();
  EXPECT_FALSE(Graph().IsChangePending());
  EXPECT_EQ(window->m_InputEqPage.m_FreqSpin[2].GetPos(), band->GetFreq());
  EXPECT_EQ(window->m_InputEqPage.m_GainSpin[2].GetPos(), band->GetGainIndex());
}

// A quick second press on a band reaches the graph as the platform's double click: it grabs the
// band all the same, so the re-grab drags.
TEST_F(ResponseGraph, ASecondPressWithinTheDoubleClickIntervalGrabsTheBand) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(2);
  const CPoint c = Centre(band);
  QWidget* widget = Graph().m_hWnd;
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(c.x, c.y), widget->mapToGlobal(QPointF(c.x, c.y)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
  };
  Mouse(WM_MOUSEMOVE, c);
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  Mouse(WM_MOUSEMOVE, c);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  const int freq = band->GetFreq();
  Mouse(WM_MOUSEMOVE, c + CPoint(40, -30), MK_LBUTTON);
  EXPECT_GT(band->GetFreq(), freq);
  EXPECT_GT(band->GetGainIndex(), 300);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// The user points at band 2, then edits band 4 on the page (which marks band 4 on the graph), and
// comes back to band 2: pressing its point or a handle makes band 2 the graph's band again, and
// the release hands band 2's slider the focus.
TEST_F(ResponseGraph, APressMakesTheSelectedBandTheGraphsBandAgainAfterAPageEdit) {
  Show(View::Effect);
  C3EQDlg& page = window->m_EffectEqPage;
  CFilter* band = Data().GetEffectBand(1);
  band->SetGainIndex(360);
  page.RefreshFromData();
  const auto editBandFour = [&] {
    page.m_GainSpin[3].SetPos(page.m_GainSpin[3].GetPos() + 10);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(3513, 0), 0);
    ASSERT_EQ(Graph().m_nSelBand, 3);
  };
  Mouse(WM_MOUSEMOVE, Centre(band));
  ASSERT_EQ(Graph().GetSelFilter(), band);
  editBandFour();
  const CPoint c = Centre(band);
  Mouse(WM_MOUSEMOVE, c);
  Mouse(WM_LBUTTONDOWN, c, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, c + CPoint(30, -20), MK_LBUTTON);
  EXPECT_EQ(Graph().m_nSelBand, 1);
  Mouse(WM_LBUTTONUP, c + CPoint(30, -20));
  EXPECT_EQ(CWnd::GetFocus(), &page.m_GainSlider[1]);

  editBandFour();
  Mouse(WM_MOUSEMOVE, Centre(band));
  const CPoint handle = band->m_rcHighHandle.CenterPoint();
  Mouse(WM_MOUSEMOVE, handle);
  Mouse(WM_LBUTTONDOWN, handle, MK_LBUTTON);
  EXPECT_EQ(Graph().m_nSelBand, 1);
  Mouse(WM_LBUTTONUP, handle);
  EXPECT_EQ(CWnd::GetFocus(), &page.m_GainSlider[1]);
}

// After a band is chosen on the graph its slider has the focus, and the wheel turned over the
// graph moves that band's gain.
TEST_F(ResponseGraph, TheWheelOverTheGraphMovesTheChosenBandsGain) {
  Show(View::Effect);
  CFilter* band = Data().GetEffectBand(2);
  band->SetGainIndex(360);
  window->m_EffectEqPage.RefreshFromData();
  const CPoint c = Centre(band);
  Drag(c, {c});
  ASSERT_EQ(CWnd::GetFocus(), &window->m_EffectEqPage.m_GainSlider[2]);
  QWidget* graph = Graph().GetSafeHwnd();
  QWheelEvent up(QPointF(c.x, c.y), graph->mapToGlobal(QPointF(c.x, c.y)), QPoint(), QPoint(0, WHEEL_DELTA),
                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(graph, &up);
  PumpMessages();
  EXPECT_EQ(band->GetGainIndex(), 361);
}

// A drag moves from where the point or handle was taken: one pixel sideways keeps a point's gain,
// and one pixel on a bandwidth handle moves the bandwidth by at most one step.
TEST_F(ResponseGraph, OnePixelOfDragMovesTheBandByOnePixel) {
  Show(View::Effect);
  CFilter* band = Data().GetEffectBand(2);
  for (int gain : {360, 240, 305, 420}) {
    band->SetGainIndex(gain);
    const CPoint c = Centre(band);
    Drag(c, {c + CPoint(1, 0)});
    EXPECT_EQ(band->GetGainIndex(), gain);
  }
  band->SetGainIndex(360);
  band->SetBandwidthIndex(25);
  Mouse(WM_MOUSEMOVE, Centre(band));
  const CPoint high = band->m_rcHighHandle.CenterPoint();
  Drag(high, {high + CPoint(1, 0)});
  EXPECT_NEAR(band->GetBandwidthIndex(), 25, 1);
  EXPECT_FALSE(band->m_bHighHandleGrabbed);
}

// A drag step schedules one coalesced repaint per frame: the moves only ask for it, and the
// request they posted paints the plot once, as the model stands by then. A page's own repaint is
// immediate and leaves no request behind.
TEST_F(ResponseGraph, MouseMovesAskForOneRepaintWhichTheirPostedRequestMakes) {
  Show(View::Output);
  CFilter* band = Output(2)->GetBand(3);
  const CPoint c = Centre(band);
  Mouse(WM_MOUSEMOVE, c);
  PumpMessages();
  ASSERT_FALSE(Graph().IsRedrawPending());
  const QImage before = Graph().GetBackingSurface()->image.copy();

  Mouse(WM_LBUTTONDOWN, c, MK_LBUTTON);
  for (int d : {10, 20, 30, 40}) Mouse(WM_MOUSEMOVE, c + CPoint(d, -d), MK_LBUTTON);
  EXPECT_TRUE(Graph().IsRedrawPending());
  EXPECT_TRUE(Graph().GetBackingSurface()->image == before);
  PumpMessages();
  EXPECT_FALSE(Graph().IsRedrawPending());
  const QImage flushed = Graph().GetBackingSurface()->image.copy();
  EXPECT_FALSE(flushed == before);
  Graph().Redraw();
  EXPECT_TRUE(Graph().GetBackingSurface()->image == flushed);   // the last move's picture

  Mouse(WM_MOUSEMOVE, c + CPoint(50, -45), MK_LBUTTON);
  ASSERT_TRUE(Graph().IsRedrawPending());
  Graph().Redraw();
  EXPECT_FALSE(Graph().IsRedrawPending());
  EXPECT_FALSE(Graph().GetBackingSurface()->image == flushed);
  Mouse(WM_LBUTTONUP, c + CPoint(50, -45));
}

TEST_F(ResponseGraph, AClickWithoutMovementMovesNothing) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(3);
  band->SetGainIndex(360);
  band->SetDirectMode(TRUE);
  const int freq = band->GetFreq(), gain = band->GetGainIndex();
  Drag(Centre(band) + CPoint(3, 3), {Centre(band) + CPoint(3, 3)});
  EXPECT_EQ(band->GetFreq(), freq);
  EXPECT_EQ(band->GetGainIndex(), gain);
  EXPECT_FALSE(Graph().IsChangePending());
}

// A release the graph never heard (let go outside every window of the program): the first move
// without the button ends the drag, and only hovers.
TEST_F(ResponseGraph, AMoveWithNoButtonHeldNeverDrags) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(2);
  const CPoint c = Centre(band);
  PressAndMove(c, c + CPoint(30, -20));
  const int freq = band->GetFreq(), gain = band->GetGainIndex();
  Mouse(WM_MOUSEMOVE, c + CPoint(120, 60));
  EXPECT_EQ(band->GetFreq(), freq);
  EXPECT_EQ(band->GetGainIndex(), gain);
  EXPECT_FALSE(band->m_bMarkerGrabbed);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A recall disables the main window, which then hears no release: the drag ends there.
TEST_F(ResponseGraph, DisablingTheWindowEndsTheDragAsAReleaseWould) {
  Show(View::Output);
  CFilter* band = Output(2)->GetBand(3);
  PressAndMove(Centre(band), Centre(band) + CPoint(30, -20));
  window->EnableWindow(FALSE);
  EXPECT_FALSE(band->m_bMarkerGrabbed);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetFocus(), &window->m_OutputEqPage.m_GainSlider[3]);  // the band let go of is told
  EXPECT_TRUE(Graph().IsChangePending());
  window->EnableWindow(TRUE);
}

TEST_F(ResponseGraph, DraggingAHandleChangesTheBandwidth) {
  Show(View::Output);
  CFilter* band = Output(2)->GetBand(3);
  band->SetBandwidthIndex(95);
  Mouse(WM_MOUSEMOVE, Centre(band));
  const CPoint handle = band->m_rcHighHandle.CenterPoint();
  Drag(handle, {handle + CPoint(30, 0)});
  EXPECT_GT(band->GetBandwidthIndex(), 95);
  EXPECT_FALSE(band->m_bHighHandleGrabbed);
}

TEST_F(ResponseGraph, LockedPartsAreNeitherHoveredNorDragged) {
  Show(View::Input);
  CFilter* band = Mic(0)->GetFilter(2);
  Mouse(WM_MOUSEMOVE, Centre(band));
  ASSERT_EQ(Graph().GetSelFilter(), band);
  g_bLockMic[LOCK_MIC_EQ] = 1;   // locked while selected
  const int freq = band->GetFreq();
  Drag(Centre(band), {Centre(band) + CPoint(50, 0)});
  EXPECT_EQ(band->GetFreq(), freq);
  Mouse(WM_MOUSEMOVE, Centre(Mic(0)->GetFilter(4)));
  EXPECT_EQ(Graph().GetSelFilter(), nullptr);
  // The pass filters stay free: a high-pass stops at its low-pass.
  CFilter* hpf = Mic(0)->GetHPF();
  CFilter* lpf = Mic(0)->GetLPF();
  hpf->SetFreq(100);
  lpf->SetFreq(2000);
  Mouse(WM_MOUSEMOVE, Centre(hpf));
  ASSERT_EQ(Graph().GetSelFilter(), hpf);
  Drag(Centre(hpf), {Centre(hpf) + CPoint(200, 0), Centre(hpf) + CPoint(500, 0)});
  EXPECT_EQ(hpf->GetFrequency(), 2000);
}

TEST_F(ResponseGraph, APassFilterReleasedUnderThePointerCanBeGrabbedAgainAtOnce) {
  Show(View::Input);
  CFilter* hpf = Mic(0)->GetHPF();
  hpf->SetFreq(100);
  Mic(0)->GetLPF()->SetFreq(20000);
  Drag(Centre(hpf), {Centre(hpf) + CPoint(40, 0)});
  const int first = hpf->GetFrequency();
  ASSERT_GT(first, 100);
  Drag(Centre(hpf), {Centre(hpf) + CPoint(40, 0)});
  EXPECT_GT(hpf->GetFrequency(), first);
}

// Outputs 0 and 2 share a link group; the user drags on output 0 and opens output 2 before the
// graph's timer ticks.
TEST_F(ResponseGraph, ADragNotYetReportedWhenTheViewChangesReachesItsOwnChannelAndItsGroup) {
  g_nOutLinkGroup[0] = g_nOutLinkGroup[2] = 9;
  window->ShowOutputView(0);
  CFilter* band = Output(0)->GetBand(3);
  Drag(Centre(band), {Centre(band) + CPoint(30, -20)});
  const int freq = band->GetFreq(), gain = band->GetGainIndex();
  ASSERT_TRUE(Graph().IsChangePending());

  window->ShowOutputView(2);
  Tick();
  EXPECT_EQ(band->GetFreq(), freq);
  EXPECT_EQ(band->GetGainIndex(), gain);
  EXPECT_EQ(Output(2)->GetBand(3)->GetFreq(), freq);
  EXPECT_EQ(Output(2)->GetBand(3)->GetGainIndex(), gain);
}

TEST_F(ResponseGraph, EveryBandADragChangedReachesTheLinkedInput) {
  window->OnMic2View();
  CFilter* second = Mic(1)->GetFilter(2);
  CFilter* third = Mic(1)->GetFilter(5);
  Drag(Centre(second), {Centre(second) + CPoint(20, -20)});
  Drag(Centre(third), {Centre(third) + CPoint(-20, 20)});
  EXPECT_EQ(Graph().m_nSelBand, 5);
  Tick();
  EXPECT_EQ(Mic(2)->GetFilter(2)->GetFreq(), second->GetFreq());
  EXPECT_EQ(Mic(2)->GetFilter(2)->GetGainIndex(), second->GetGainIndex());
  EXPECT_EQ(Mic(2)->GetFilter(5)->GetFreq(), third->GetFreq());
  EXPECT_EQ(Graph().m_nSelBand, 5);
}

// The user drags one band and, before the timer ticks, points at another: the report of the
// dragged band must not take the selection away from the band under the pointer.
TEST_F(ResponseGraph, ADragReportedWhileTheUserPointsAtAnotherBandLeavesThatBandSelected) {
  window->OnMic2View();
  CFilter* dragged = Mic(1)->GetFilter(2);
  CFilter* pointed = Mic(1)->GetFilter(5);
  Drag(Centre(dragged), {Centre(dragged) + CPoint(20, -20)});
  Mouse(WM_MOUSEMOVE, Centre(pointed));
  ASSERT_EQ(Graph().GetSelFilter(), pointed);
  ASSERT_EQ(Graph().m_nSelBand, 5);
  Tick();
  EXPECT_EQ(Mic(2)->GetFilter(2)->GetFreq(), dragged->GetFreq());
  EXPECT_EQ(Graph().m_nSelBand, 5);
  EXPECT_EQ(Graph().GetSelFilter(), pointed);
}

TEST_F(ResponseGraph, WithoutAnOwnerTheChangeWaits) {
  Show(View::Effect);
  Graph().SetOwnerPage(nullptr);
  CFilter* band = Data().GetEffectBand(1);
  Drag(Centre(band), {Centre(band) + CPoint(10, -10)});
  Tick();
  EXPECT_TRUE(Graph().IsChangePending());
}

}  // namespace
