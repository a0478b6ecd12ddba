/*
 * Runs the equaliser page shared by the input, output and effect pages. The derived page supplies
 * each band's filter, the linked bands, the lock and the all-flat and all-bypass actions; this
 * code maps control IDs to bands, shows filter values and writes edits back. Each kind of control
 * has a first ID in EqPageIds and one consecutive ID per band, so a command is routed by
 * subtracting that first ID. An edit flows from the control to a worker, then to the band, the
 * linked bands and the graph selection, while graph changes come back through OnGraphBandChanged
 * and RefreshBand.
 */
#include "eq/EqPage.h"

#include <algorithm>

#include "controls/SpinDisplay.h"
#include "eq/KTVStatic.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/UserMessages.h"
#include "platform/ui/CDC.h"

namespace {

constexpr int kFreqKind = 4, kBandwidthKind = 7, kGainKind = 10, kQKind = 11;
constexpr double kBandwidthScale = 0.01, kGainScale = 0.1, kGainOffset = 30.0;
constexpr UINT kSliderThumb = 3000, kSliderThumbActive = 3001, kSliderChannel = 3010;
constexpr COLORREF kThumbKey = 0xFF000000;
constexpr int kSliderMarginLeft = 30;
// Spin ranges are zero-based step indexes, so each top is the step count minus one.
constexpr int kLastBandwidthIndex = BANDWIDTH_STEPS - 1;
constexpr int kLastGainIndex = CFilter::GAIN_STEPS - 1;
constexpr int kTypeItems = 3;   // parametric, low shelf, high shelf

const char* const kTypeTextsEnglish[kTypeItems] = {"PEQ", "Lo", "Hi"};
const char* const kTypeTextsChinese[kTypeItems] = {"参量", "低调", "高调"};
const char* const kSlopeTexts[CFilter::SHELF_SLOPES] = {"6dB", "12dB"};

// The selection is clamped into the list, so an out-of-range stored value still shows an item: a
// type of 5 selects the last of three items.
void Fill(CComboBox& combo, const char* const* texts, int count, int selected) {
  combo.ResetContent();
  for (int k = 0; k < count; ++k) combo.AddString(texts[k]);
  combo.SetCurSel(std::clamp(selected, 0, count - 1));
}

// True for count IDs from first on: with first 100 and count 9, IDs 100 to 108 match.
bool InRange(UINT id, UINT first, int count) { return id >= first && id < first + static_cast<UINT>(count); }

}  // namespace

BEGIN_MESSAGE_MAP(CEqPage, CDialog)
  ON_MESSAGE(WM_SLIDER_MOVING, &CEqPage::OnSliderMoving)
  ON_MESSAGE(WM_SLIDER_MOVED, &CEqPage::OnSliderMoved)
  ON_MESSAGE(WM_GRAPH_BAND_CHANGED, &CEqPage::OnGraphBandChanged)
  ON_MESSAGE(WM_GRAPH_BAND_SELECTED, &CEqPage::OnGraphBandSelected)
END_MESSAGE_MAP()

CEqPage::CEqPage(UINT templateId, const EqPageIds& ids, int bands, CWnd* parent)
    : CDialog(templateId, parent), m_ids(ids), m_nBands(std::min(bands, MAX_BANDS)) {}

void CEqPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // One control per kind per band is bound from consecutive IDs; only the first m_nBands slots are
  // bound, m_nBands being capped at MAX_BANDS by the constructor.
  for (int i = 0; i < m_nBands; ++i) {
    const UINT u = static_cast<UINT>(i);
    DDX_Control(dx, m_ids.type + u, m_TypeCombo[i]);
    DDX_Control(dx, m_ids.slope + u, m_SlopeCombo[i]);
    DDX_Control(dx, m_ids.freqEdit + u, m_FreqEdit[i]);
    DDX_Control(dx, m_ids.freqSpin + u, m_FreqSpin[i]);
    DDX_Control(dx, m_ids.bandwidthEdit + u, m_BandwidthEdit[i]);
    DDX_Control(dx, m_ids.bandwidthSpin + u, m_BandwidthSpin[i]);
    DDX_Control(dx, m_ids.qEdit + u, m_QEdit[i]);
    DDX_Control(dx, m_ids.qSpin + u, m_QSpin[i]);
    DDX_Control(dx, m_ids.gainEdit + u, m_GainEdit[i]);
    DDX_Control(dx, m_ids.gainSpin + u, m_GainSpin[i]);
    DDX_Control(dx, m_ids.slider + u, m_GainSlider[i]);
    DDX_Control(dx, m_ids.bypass + u, m_BypassButton[i]);
  }
  DDX_Control(dx, m_ids.allBypass, m_AllBypassButton);
}

BOOL CEqPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bmpBackCn.LoadBitmap(m_ids.backgroundChinese);
  m_bmpBackEn.LoadBitmap(m_ids.backgroundEnglish);
  // The page takes the Chinese background's size in either language.
  SizeToBackground(m_ids.backgroundChinese);
  for (int i = 0; i < m_nBands; ++i) SetupBandControls(i);
  SetupBypassSkins();
  return TRUE;
}

void CEqPage::SizeToBackground(UINT id) {
  CBitmap bitmap;
  // A bitmap that fails to load leaves the window size unchanged.
  if (!bitmap.LoadBitmap(id)) return;
  BITMAP info{};
  bitmap.GetBitmap(&info);
  SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
}

void CEqPage::SetupBandControls(int i) {
  m_FreqEdit[i].SetValueKind(kFreqKind);
  m_FreqSpin[i].SetBuddy(&m_FreqEdit[i]);
  // The frequency spin holds frequency values directly, while the bandwidth, Q and gain spins hold
  // step indexes.
  m_FreqSpin[i].SetRange32(CFilter::MIN_FREQ, CFilter::MAX_FREQ);
  m_BandwidthSpin[i].SetBuddy(&m_BandwidthEdit[i]);
  m_BandwidthEdit[i].SetValueKind(kBandwidthKind);
  m_BandwidthEdit[i].SetScale(kBandwidthScale);
  m_BandwidthSpin[i].SetRange32(0, kLastBandwidthIndex);
  m_QSpin[i].SetBuddy(&m_QEdit[i]);
  m_QEdit[i].SetValueKind(kQKind);
  // Bandwidth and Q edit the same index with different display kinds; OnBandwidthChanged and
  // OnQChanged keep the two spins equal.
  m_QSpin[i].SetRange32(0, kLastBandwidthIndex);
  m_GainSpin[i].SetBuddy(&m_GainEdit[i]);
  m_GainSpin[i].SetRange32(0, kLastGainIndex);
  m_GainEdit[i].SetScale(kGainScale);
  m_GainEdit[i].SetOffset(kGainOffset);
  m_GainEdit[i].SetValueKind(kGainKind);
  CBitmapSlider& slider = m_GainSlider[i];
  slider.SetChannelBitmap(kSliderChannel + static_cast<UINT>(i));
  slider.SetThumbBitmap(kSliderThumb, kSliderThumbActive, TRUE, kThumbKey);
  slider.SetMargin(kSliderMarginLeft, 0, 0, 0);
  slider.SetVertical(TRUE);
  // Slider positions are GAIN_TOP minus the gain index, as ShowGain and OnGainSlider convert: with
  // a GAIN_TOP of 60, index 45 sits at position 15.
  slider.SetRange(0, GAIN_TOP);
  slider.SetPos(0);
}

void CEqPage::SetupBypassSkins() {
  auto dress = [](CXPButton& button, const EqBypassSkins& s) {
    button.SetCheckedBitmap(s.checked);
    button.SetNormalBitmap(s.normal);
    button.SetPressedBitmap(s.pressed);
    button.SetHoverBitmap(s.hover);
    button.SetCheckedPressedBitmap(s.checkedPressed);
    button.SetCheckedHoverBitmap(s.checkedHover);
  };
  // Each band button gets its own skin set; a button draws nothing until all six bitmaps are set.
  for (int i = 0; i < m_nBands; ++i) dress(m_BypassButton[i], BandBypassSkins(i));
  dress(m_AllBypassButton, kAllBypassSkins);
}

BOOL CEqPage::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    // Enter and Escape only move focus to the page, so an edit loses focus; returning FALSE
    // without the base call skips the dialog's own handling of these keys.
    SetFocus();
    return FALSE;
  }
  return CDialog::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void CEqPage::FillCombos(int i) {
  const CFilter* band = Band(i);
  // With no band, each list selects its first item.
  Fill(m_TypeCombo[i], g_bChinese ? kTypeTextsChinese : kTypeTextsEnglish, kTypeItems, band ? band->GetType() : 0);
  Fill(m_SlopeCombo[i], kSlopeTexts, CFilter::SHELF_SLOPES, band ? band->GetSlope() : 0);
}

void CEqPage::RefreshFromData() {
  // Nothing can be filled before the dialog's controls exist.
  if (!GetSafeHwnd()) return;
  for (int i = 0; i < m_nBands; ++i) FillCombos(i);
  for (int i = 0; i < m_nBands; ++i) ShowBand(i);
  m_AllBypassButton.SetCheck(IsAllFlat());
  if (CKTVStatic* graph = Graph()) graph->SetOwnerPage(this);
  // The lock comes last because ApplyLock replaces or refills the combos filled above.
  ApplyLock(IsLocked());
}

void CEqPage::ShowBand(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  m_TypeCombo[i].SetCurSel(std::clamp(band->GetType(), 0, kTypeItems - 1));
  // The bandwidth and Q spins both show the one bandwidth index.
  ShowOnSpin(m_FreqSpin[i], band->GetShownFreq());
  ShowOnSpin(m_BandwidthSpin[i], band->GetBandwidthIndex());
  ShowOnSpin(m_QSpin[i], band->GetBandwidthIndex());
  m_SlopeCombo[i].SetCurSel(band->GetShownShelfSlope());
  ShowTypeControls(i, band->GetType());
  // The band is given its slider on each refresh, since the band behind slot i changes with the
  // view.
  band->SetGainSlider(&m_GainSlider[i]);
  ShowGain(i, *band);
}

void CEqPage::ShowGain(int i, const CFilter& band) {
  const int g = band.GetGainIndex();
  m_BypassButton[i].SetCheck(band.IsFlat());
  ShowOnSpin(m_GainSpin[i], g);
  // The index is clamped before the inversion, so a stored index outside the steps still lands
  // inside the slider's range.
  m_GainSlider[i].SetPos(GAIN_TOP - std::clamp(g, 0, kLastGainIndex));
}

void CEqPage::ShowTypeControls(int i, int type) {
  // Parametric bands show bandwidth and Q; the shelving types show the slope list in their place.
  const int parametric = type == CFilter::TYPE_PEQ ? SW_SHOW : SW_HIDE;
  m_BandwidthSpin[i].ShowWindow(parametric);
  m_QSpin[i].ShowWindow(parametric);
  m_BandwidthEdit[i].ShowWindow(parametric);
  m_QEdit[i].ShowWindow(parametric);
  m_SlopeCombo[i].ShowWindow(parametric == SW_SHOW ? SW_HIDE : SW_SHOW);
}

void CEqPage::UpdateAllBypass() {
  const BOOL flat = IsAllFlat();
  if (flat != m_AllBypassButton.GetCheck()) m_AllBypassButton.SetCheck(flat);
}

void CEqPage::ApplyLock(bool locked) {
  for (int i = 0; i < m_nBands; ++i) {
    CFilter* band = Band(i);
    if (locked) {
      // A locked combo holds only the lock text and is disabled, so the stored type and slope are
      // hidden as well as fixed.
      for (CComboBox* combo : {&m_TypeCombo[i], &m_SlopeCombo[i]}) {
        combo->ResetContent();
        combo->AddString(g_strLockText);
        combo->SetCurSel(0);
        combo->EnableWindow(FALSE);
      }
    } else {
      // Unlocking refills the combos from the band, restoring what locking replaced.
      FillCombos(i);
      m_SlopeCombo[i].EnableWindow(TRUE);
      m_TypeCombo[i].EnableWindow(TRUE);
    }
    // The spins stay visible but take the lock; the sliders and bypass buttons are hidden
    // outright.
    for (CNumSpin* spin : {&m_FreqSpin[i], &m_GainSpin[i], &m_BandwidthSpin[i], &m_QSpin[i]}) spin->SetLock(locked);
    m_GainSlider[i].ShowWindow(locked ? SW_HIDE : SW_SHOW);
    m_BypassButton[i].ShowWindow(locked ? SW_HIDE : SW_SHOW);
    (void)band;
  }
  m_AllBypassButton.ShowWindow(locked ? SW_HIDE : SW_SHOW);
}

void CEqPage::ShowBandControls(int i, int show) {
  CWnd* controls[] = {&m_TypeCombo[i], &m_BypassButton[i], &m_FreqEdit[i], &m_FreqSpin[i],
                      &m_BandwidthEdit[i], &m_BandwidthSpin[i], &m_QEdit[i], &m_QSpin[i],
                      &m_GainEdit[i], &m_GainSpin[i], &m_GainSlider[i]};
  for (CWnd* control : controls) control->ShowWindow(show);
  // The slope combo is hidden whatever show is; a later ShowTypeControls shows it again for
  // shelving bands.
  m_SlopeCombo[i].ShowWindow(SW_HIDE);
}

void CEqPage::RefreshBand(int i) {
  CFilter* band = Band(i);
  if (!band || !GetSafeHwnd()) return;
  ShowOnSpin(m_FreqSpin[i], band->GetShownFreq());
  ShowOnSpin(m_BandwidthSpin[i], band->GetBandwidthIndex());
  ShowOnSpin(m_QSpin[i], band->GetBandwidthIndex());
  ShowGain(i, *band);
  UpdateAllBypass();
  // After the display catches up with a graph change, the derived page copies the band to its
  // linked channels.
  CopyBandToLinked(i);
}

// ---------------------------------------------------------------------------------------------
// Graph

CKTVStatic* CEqPage::Graph() const { return m_pMainDlg ? &m_pMainDlg->m_Graph : nullptr; }

void CEqPage::SelectOnGraph(int i) {
  if (CKTVStatic* graph = Graph()) {
    // Every worker ends here, so the edited band becomes the graph's selection and the graph
    // redraws.
    graph->m_nSelBand = i;
    graph->Redraw();
  }
}

void CEqPage::RedrawGraph() {
  if (CKTVStatic* graph = Graph()) graph->Redraw();
}

LRESULT CEqPage::OnGraphBandChanged(WPARAM wParam, LPARAM) {
  const int band = static_cast<int>(wParam);
  // Indexes at or past the band count are pass filters handed to the derived page: on a five-band
  // page, 5 and up go to UpdatePassFilter.
  if (band < m_nBands)
    RefreshBand(band);
  else
    UpdatePassFilter(band);
  return 0;
}

LRESULT CEqPage::OnGraphBandSelected(WPARAM wParam, LPARAM) {
  const int band = static_cast<int>(wParam);
  if (band < 0 || band >= m_nBands) return 0;
  // Focus moves to the band's slider so the keyboard drives it next.
  m_GainSlider[band].SetFocus();
  m_GainSlider[band].Invalidate(FALSE);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Commands

BOOL CEqPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The dialog's own map gets each command first; only unhandled ones are matched against the band
  // IDs.
  if (CDialog::OnCommand(wParam, lParam)) return TRUE;
  return DispatchBandCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
}

bool CEqPage::DispatchBandCommand(UINT id, UINT code) {
  const int n = m_nBands;
  // A selection change is routed by the type and slope ID ranges; one from any other control is
  // left unhandled.
  if (code == CBN_SELCHANGE) {
    if (InRange(id, m_ids.type, n)) OnTypeChanged(static_cast<int>(id - m_ids.type));
    else if (InRange(id, m_ids.slope, n)) OnShelfSlopeChanged(static_cast<int>(id - m_ids.slope));
    else return false;
    return true;
  }
  // Only code 0, the code of a button click, reaches the routes below; other notifications are
  // left unhandled.
  if (code != 0) return false;
  struct Route {
    UINT first;
    void (CEqPage::*worker)(int);
  };
  // An edit and its spin share a worker that reads the spin, so either ID leads to the same
  // update.
  const Route routes[] = {
      {m_ids.freqEdit, &CEqPage::OnFreqChanged},        {m_ids.freqSpin, &CEqPage::OnFreqChanged},
      {m_ids.gainEdit, &CEqPage::OnGainChanged},        {m_ids.gainSpin, &CEqPage::OnGainChanged},
      {m_ids.bandwidthEdit, &CEqPage::OnBandwidthChanged}, {m_ids.bandwidthSpin, &CEqPage::OnBandwidthChanged},
      {m_ids.qEdit, &CEqPage::OnQChanged},              {m_ids.qSpin, &CEqPage::OnQChanged},
      {m_ids.bypass, &CEqPage::OnBypassClicked},
  };
  // The first range holding the ID wins: ID freqEdit + 2 calls OnFreqChanged(2).
  for (const Route& r : routes)
    if (InRange(id, r.first, n)) {
      (this->*r.worker)(static_cast<int>(id - r.first));
      return true;
    }
  if (id == m_ids.allBypass) {
    OnAllBypass();
    return true;
  }
  return false;
}

LRESULT CEqPage::OnSliderMoving(WPARAM wParam, LPARAM) {
  // Slider messages carry the slider's control ID in wParam.
  if (InRange(static_cast<UINT>(wParam), m_ids.slider, m_nBands)) OnGainSlider(static_cast<int>(wParam - m_ids.slider));
  return 0;
}

// The end of a drag is handled as a move; OnGainSlider ignores it when the position has not
// changed.
LRESULT CEqPage::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

// ---------------------------------------------------------------------------------------------
// Workers

void CEqPage::OnFreqChanged(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  const int v = m_FreqSpin[i].GetPos();
  // An unchanged frequency stops here, so no band, link or graph update is raised.
  if (v == band->GetFreq()) return;
  band->SetFreq(v);
  ForEachLinkedBand(i, [v](CFilter& f) { f.SetFreq(v); });
  SelectOnGraph(i);
}

void CEqPage::OnGainChanged(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  const int v = m_GainSpin[i].GetPos();
  const bool unchanged = band->HoldsGainIndex(v);
  // A page that repeats unchanged gain still passes it to the linked bands; the other pages stop
  // here.
  if (unchanged && !RepeatsUnchangedGain()) return;
  if (!unchanged) {
    band->SetGainIndex(v);
    // The typed or spun gain also moves the slider, inverted as in ShowGain.
    m_GainSlider[i].SetPos(GAIN_TOP - v);
    if (m_BypassButton[i].GetCheck() != band->IsFlat()) m_BypassButton[i].SetCheck(band->IsFlat());
    UpdateAllBypass();
  }
  // The partner takes the band's stored gain and bypass state, not the typed value: a bypassed
  // band shows 0.0 while it keeps its own gain, and the pair must agree when it is switched on.
  ForEachLinkedBand(i, [band](CFilter& f) { f.TakeGainOf(*band); });
  SelectOnGraph(i);
}

void CEqPage::OnBandwidthChanged(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  const int v = m_BandwidthSpin[i].GetPos();
  if (band->HoldsBandwidthIndex(v)) return;
  // The Q spin shows the same index, so it moves in step before the band changes.
  ShowOnSpin(m_QSpin[i], v);
  band->SetBandwidthIndex(v);
  ForEachLinkedBand(i, [v](CFilter& f) { f.SetBandwidthIndex(v); });
  SelectOnGraph(i);
}

void CEqPage::OnQChanged(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  const int v = m_QSpin[i].GetPos();
  if (band->HoldsBandwidthIndex(v)) return;
  ShowOnSpin(m_BandwidthSpin[i], v);
  band->SetBandwidthIndex(v);
  ForEachLinkedBand(i, [v](CFilter& f) { f.SetBandwidthIndex(v); });
  SelectOnGraph(i);
}

// A report that carries no new position (a click on the thumb, a wheel notch that moved nothing)
// changes nothing, so a bypassed band keeps its stored gain.
void CEqPage::OnGainSlider(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  // Converts the slider position back to a gain index: GAIN_TOP minus the position.
  const int v = GAIN_TOP - m_GainSlider[i].GetPos();
  if (band->HoldsGainIndex(v)) return;
  ShowOnSpin(m_GainSpin[i], v);
  band->SetGainIndex(v);
  ForEachLinkedBand(i, [band](CFilter& f) { f.TakeGainOf(*band); });
  if (m_BypassButton[i].GetCheck() != band->IsFlat()) m_BypassButton[i].SetCheck(band->IsFlat());
  UpdateAllBypass();
  SelectOnGraph(i);
}

void CEqPage::OnTypeChanged(int i) {
  CFilter* band = Band(i);
  const int t = m_TypeCombo[i].GetCurSel();
  // A selection outside the three types, including -1 for none, changes nothing.
  if (!band || t < 0 || t >= kTypeItems) return;
  ShowTypeControls(i, t);
  band->SetType(t);
  ForEachLinkedBand(i, [t](CFilter& f) { f.SetType(t); });
  SelectOnGraph(i);
}

void CEqPage::OnShelfSlopeChanged(int i) {
  CFilter* band = Band(i);
  const int s = m_SlopeCombo[i].GetCurSel();
  if (!band || s < 0 || s >= CFilter::SHELF_SLOPES) return;
  band->SetSlope(s);
  ForEachLinkedBand(i, [s](CFilter& f) { f.SetSlope(s); });
  SelectOnGraph(i);
}

void CEqPage::OnBypassClicked(int i) {
  CFilter* band = Band(i);
  if (!band) return;
  // The wanted state inverts the button's check as it stands; ShowGain then sets the check from
  // the band.
  const BOOL wanted = !m_BypassButton[i].GetCheck();
  // Input pages set the partner first and the shown band last; other pages set the shown band
  // first and pass on the flat state it ends with, not the wanted one.
  if (BypassesLinkedFirst()) {
    ForEachLinkedBand(i, [wanted](CFilter& f) { f.SetFlat(wanted); });
    band->SetFlat(wanted);
  } else {
    band->SetFlat(wanted);
    const BOOL flat = band->IsFlat();
    ForEachLinkedBand(i, [flat](CFilter& f) { f.SetFlat(flat); });
  }
  // ShowGain brings the check, the gain spin and the slider into line with the band.
  ShowGain(i, *band);
  UpdateAllBypass();
  SelectOnGraph(i);
}

void CEqPage::OnAllBypass() {
  const BOOL wanted = !m_AllBypassButton.GetCheck();
  SetAllBypass(wanted);
  // The button and the band displays change only if the data now reports the wanted state;
  // otherwise the button keeps its old check.
  if (IsAllFlat() == wanted) {
    m_AllBypassButton.SetCheck(wanted);
    for (int i = 0; i < m_nBands; ++i)
      if (const CFilter* band = Band(i)) ShowGain(i, *band);
  }
  // The graph is redrawn whether or not the switch took effect.
  RedrawGraph();
}

// ---------------------------------------------------------------------------------------------
// Painting

UINT CEqPage::BackgroundId() const { return g_bChinese ? m_ids.backgroundChinese : m_ids.backgroundEnglish; }

void CEqPage::OnPaint() {
  CPaintDC dc(this);
  CBitmap bitmap;
  // If the background fails to load, this handler paints nothing.
  if (bitmap.LoadBitmap(BackgroundId())) DrawBitmap(dc, bitmap);
}
