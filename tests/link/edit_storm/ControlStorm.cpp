/*
 * Makes random edits the way a user at the mouse and keyboard would, on the main window and its
 * pages. The constructor collects each dialog's control ids from its template and drops the ones
 * that are left alone. Each edit keeps only controls that are visible and enabled right now, picks
 * one with the seeded mt19937, and hands it to a handler chosen by the control's class. The
 * handler sends the messages or Qt input events a real user would cause and returns a one-line
 * description. EditOnce records that line for RecentEdits, while EditOn, RaiseFrequency and the
 * seeded DragOnGraph reseed the generator first and only return their line.
 */
#include "ControlStorm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "eq/KTVStatic.h"
#include "mainwnd/SabrelDlg.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/UserMessages.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// Main-window buttons that open a dialog, a document or a file, start a transfer (the program
// slots recall), open or close the link, or switch the language.
const std::set<int> kMainWindowLeftAlone = {1138, 1528, 1168, 1167, 1170, 1166, 1102, 1169, 1527,
                                            3650, 3651, 3652, 3653, 3654, 3655};
// A graph drag makes this many moves between the press and the release.
constexpr int kDragSteps = 3;
constexpr int kDragReach = 90;  // pixels a drag step moves at most
constexpr int kFrequencyKind = 4;  // the numeric edit's value kind of a frequency in Hz
constexpr int kLeastRise = 3, kMostRise = 40;  // times the shown frequency a raise types

// Builds a report line: Named("click", 7) gives "click 7", and adding the detail "to 5" gives
// "click 7 to 5".
std::string Named(const char* what, int id, const std::string& detail = {}) {
  return std::string(what) + " " + std::to_string(id) + (detail.empty() ? "" : " " + detail);
}

}  // namespace

// Returns an empty list when the template fails to load, and the loader's error text is dropped.
// Items whose id is zero or below are skipped.
std::vector<int> TemplateControlIds(unsigned templateId) {
  DialogTemplate layout;
  CString error;
  std::vector<int> ids;
  if (!LoadDialogTemplate(templateId, layout, error)) return ids;
  for (const DialogItemTemplate& item : layout.items)
    if (item.id > 0) ids.push_back(item.id);
  return ids;
}

// The order of m_pages matters: the input page sits at index 1, which is what the erase at the end
// relies on.
ControlStorm::ControlStorm(CSabrelDlg& window, unsigned seed) : m_window(window), m_random(seed) {
  m_main = {&window, TemplateControlIds(CSabrelDlg::IDD)};
  std::erase_if(m_main.ids, [](int id) { return kMainWindowLeftAlone.count(id) > 0; });
  m_pages = {{&window.m_EffectPage, TemplateControlIds(CEffectDlg::IDD)},
             {&window.m_InputPage, TemplateControlIds(CMicMusicDlg::IDD)},
             {&window.m_OutputPage1, TemplateControlIds(COutPut1Dlg::IDD)},
             {&window.m_OutputPage2, TemplateControlIds(COutPut2Dlg::IDD)},
             {&window.m_EffectEqPage, TemplateControlIds(C3EQDlg::IDD)},
             {&window.m_InputEqPage, TemplateControlIds(C79EQDlg::IDD)},
             {&window.m_OutputEqPage, TemplateControlIds(C7EQDlg::IDD)}};
  // The signal-source button opens its dialog.
  std::erase(m_pages[1].ids, CMicMusicDlg::kSourceButtonId);
}

// Both ends are inclusive. Every draw advances m_random, so the same seed repeats an edit only if
// the draws happen in the same order.
int ControlStorm::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

void ControlStorm::EditOnce() {
  // Picks 0 to 7 (8%) drag on the graph. Picks 8 to 29 (22%) use the main window's controls, and
  // picks 30 to 99 (70%) use the pages' controls.
  const int pick = Uniform(0, 99);
  if (pick < 8) {
    Remember(DragOnGraph());
    return;
  }
  std::vector<Control> controls = ReachableControls(pick < 30);
  // When the chosen side has nothing reachable, it falls back to the main window's controls.
  if (controls.empty()) controls = ReachableControls(true);
  if (controls.empty()) return;
  const Control& chosen = controls[static_cast<size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))];
  Remember(Drive(*chosen.dialog, chosen.id));
}

// Any dialog that is not a page is treated as the main window, so its controls get driven.
const ControlStorm::Page& ControlStorm::PageOf(CDialog& dialog) const {
  for (const Page& candidate : m_pages)
    if (candidate.dialog == &dialog) return candidate;
  return m_main;
}

// Reseeding before the draw means the result depends only on the seed and the current window
// state. The result is returned without being recorded.
std::string ControlStorm::EditOn(CDialog& dialog, unsigned seed) {
  m_random.seed(seed);
  const std::vector<Control> controls = ReachableControls(PageOf(dialog));
  if (controls.empty()) return {};
  const Control& chosen = controls[static_cast<size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))];
  return Drive(*chosen.dialog, chosen.id);
}

// Only numeric edits whose value kind is a frequency take part. For example, a field showing 500
// with a drawn rise of 3 gets "1500" typed.
std::string ControlStorm::RaiseFrequency(CDialog& dialog, unsigned seed) {
  m_random.seed(seed);
  std::vector<Control> fields = ReachableControls(PageOf(dialog));
  std::erase_if(fields, [](const Control& c) {
    auto* edit = dynamic_cast<CNumEdit*>(c.dialog->GetDlgItem(c.id));
    return edit == nullptr || edit->GetValueKind() != kFrequencyKind;
  });
  if (fields.empty()) return {};
  const Control& chosen = fields[static_cast<size_t>(Uniform(0, static_cast<int>(fields.size()) - 1))];
  const int shown = std::atoi(chosen.dialog->GetDlgItem(chosen.id)->GetWindowText().GetString());
  const int raised = shown * Uniform(kLeastRise, kMostRise);
  // If atoi reads 0 (an empty or non-numeric text) or the raise passes MAX_FREQ, MIN_FREQ is typed
  // instead.
  const int typed = shown > 0 && raised <= CFilter::MAX_FREQ ? raised : CFilter::MIN_FREQ;
  return Type(*chosen.dialog, chosen.id, std::to_string(typed));
}

std::string ControlStorm::DragOnGraph(unsigned seed) {
  m_random.seed(seed);
  return DragOnGraph();
}

// A hidden page yields nothing. Each control must exist and be both visible and enabled at this
// moment.
std::vector<ControlStorm::Control> ControlStorm::ReachableControls(const Page& page) {
  std::vector<Control> reachable;
  if (!page.dialog->IsWindowVisible()) return reachable;
  for (int id : page.ids) {
    CWnd* control = page.dialog->GetDlgItem(id);
    if (control && control->IsWindowVisible() && control->IsWindowEnabled()) reachable.push_back({page.dialog, id});
  }
  return reachable;
}

std::vector<ControlStorm::Control> ControlStorm::ReachableControls(bool mainWindow) {
  if (mainWindow) return ReachableControls(m_main);
  std::vector<Control> reachable;
  for (const Page& page : m_pages) {
    std::vector<Control> more = ReachableControls(page);
    reachable.insert(reachable.end(), more.begin(), more.end());
  }
  return reachable;
}

// The first class that matches picks the handler. An empty return means nothing was done, and
// Remember drops it.
std::string ControlStorm::Drive(CDialog& dialog, int id) {
  CWnd* control = dialog.GetDlgItem(id);
  if (dynamic_cast<CBitmapSlider*>(control)) return Slide(dialog, id);
  if (dynamic_cast<CNumSpin*>(control)) return Step(dialog, id);
  if (dynamic_cast<CNumEdit*>(control)) return Type(dialog, id);
  if (dynamic_cast<CComboBox*>(control)) return Choose(dialog, id);
  if (dynamic_cast<CButton*>(control)) return Click(dialog, id);
  return {};  // texts, lamps, the graph: nothing to edit there
}

// The draws come in a fixed order: the target, then whether to drag, then the point passed on the
// way. SetPos runs before each message, so the handler reads the position it is being told about.
std::string ControlStorm::Slide(CDialog& dialog, int id) {
  auto* slider = dynamic_cast<CBitmapSlider*>(dialog.GetDlgItem(id));
  const int pos = Uniform(slider->GetRangeMin(), slider->GetRangeMax());
  // Half the moves are drags: the thumb passes a point on the way before it is let go.
  const bool dragged = Uniform(0, 1) == 1;
  if (dragged) {
    const int passing = Uniform(slider->GetRangeMin(), slider->GetRangeMax());
    slider->SetPos(passing);
    dialog.SendMessage(WM_SLIDER_MOVING, static_cast<WPARAM>(id), passing);
  }
  slider->SetPos(pos);
  dialog.SendMessage(WM_SLIDER_MOVED, static_cast<WPARAM>(id), pos);
  return Named(dragged ? "drag slider" : "move slider", id, "to " + std::to_string(pos));
}

// The click lands 2 px below the top edge for up and 3 px above the bottom edge for down, half-way
// across.
std::string ControlStorm::Step(CDialog& dialog, int id) {
  QWidget* spin = dialog.GetDlgItem(id)->GetSafeHwnd();
  const bool up = Uniform(0, 1) == 1;
  const QPoint arrow(spin->width() / 2, up ? 2 : spin->height() - 3);
  QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow);
  return Named(up ? "spin up" : "spin down", id);
}

std::string ControlStorm::Type(CDialog& dialog, int id) { return Type(dialog, id, TypedText()); }

// A control without a QLineEdit returns empty. Selecting all first makes the typed characters
// replace the shown value. Each key event carries only its text, with Qt::Key_unknown as the key.
std::string ControlStorm::Type(CDialog& dialog, int id, const std::string& text) {
  CWnd* edit = dialog.GetDlgItem(id);
  auto* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
  if (!line) return {};
  edit->SetFocus();
  line->selectAll();
  for (QChar c : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(line, &press);
  }
  QTest::keyClick(line, Qt::Key_Return);
  // Enter hands the focus to the page, which commits; leaving makes sure of it either way.
  dialog.SetFocus();
  return Named("type", id, "\"" + text + "\" Enter");
}

// Draws one of four kinds: an integer from 0 to 120, an integer from 0 to 21000, a decimal such as
// "7.5" up to 12.99, or a negative decimal down to -31.9.
std::string ControlStorm::TypedText() {
  char text[32];
  switch (Uniform(0, 3)) {
    case 0: std::snprintf(text, sizeof text, "%d", Uniform(0, 120)); break;
    case 1: std::snprintf(text, sizeof text, "%d", Uniform(0, 21000)); break;
    case 2: std::snprintf(text, sizeof text, "%d.%d", Uniform(0, 12), Uniform(0, 99)); break;
    default: std::snprintf(text, sizeof text, "-%d.%d", Uniform(0, 31), Uniform(0, 9)); break;
  }
  return text;
}

// An empty combo returns empty. CBN_SELCHANGE follows SetCurSel, so the dialog sees the
// notification a user's pick would send.
std::string ControlStorm::Choose(CDialog& dialog, int id) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  if (combo->GetCount() <= 0) return {};
  const int index = Uniform(0, combo->GetCount() - 1);
  combo->SetCurSel(index);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
  return Named("choose", id, "entry " + std::to_string(index));
}

// No mouse input is sent. The dialog receives the same BN_CLICKED command a click produces.
std::string ControlStorm::Click(CDialog& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  return Named("click", id);
}

// The filter comes from the channel the graph is showing now. Nothing is done when there is no EQ,
// when the channel is silent, or when it has no filters.
std::string ControlStorm::DragOnGraph() {
  CKTVStatic& graph = m_window.m_Graph;
  const GraphChannel channel = graph.ShownChannel();
  if (channel.eq == nullptr || channel.silent || channel.eq->GetSize() == 0) return {};
  const int index = Uniform(0, channel.eq->GetSize() - 1);
  CFilter* filter = channel.eq->GetAt(index);
  if (filter == nullptr) return {};
  auto mouse = [&](UINT message, CPoint p, UINT flags) { graph.SendMessage(message, flags, MAKELPARAM(p.x, p.y)); };
  CPoint at = filter->m_rcMarker.CenterPoint();
  const CPoint from = at;
  mouse(WM_MOUSEMOVE, at, 0);
  mouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
  for (int step = 0; step < kDragSteps; ++step) {
    // Steps are not clamped, so a drag can end outside the graph by up to 270 px on each axis.
    at = at + CPoint(Uniform(-kDragReach, kDragReach), Uniform(-kDragReach, kDragReach));
    mouse(WM_MOUSEMOVE, at, MK_LBUTTON);
  }
  mouse(WM_LBUTTONUP, at, 0);
  return "drag graph filter " + std::to_string(index) + " from (" + std::to_string(from.x) + "," +
         std::to_string(from.y) + ") to (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
}

// An empty description means no edit was made, so it is not kept.
void ControlStorm::Remember(std::string edit) {
  if (edit.empty()) return;
  m_recent.push_back(std::move(edit));
}

// Each edit goes on its own line, indented by two spaces.
std::string ControlStorm::RecentEdits() const {
  std::string text;
  for (const std::string& edit : m_recent) text += "  " + edit + "\n";
  return text;
}
