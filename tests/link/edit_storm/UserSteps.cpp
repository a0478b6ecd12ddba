/*
 * Draws a seeded list of user steps, describes them, selects some of them by index ranges, and
 * carries each one out against the app through its controls, its link and its files. Draw turns
 * one mt19937 seed into steps whose fields depend only on the draw order, so the same seed and
 * count give the same list. DrawUserSteps follows whether the link is up, so that it draws no
 * recall while disconnected. CarryOut sends each step kind to a helper and returns a short
 * account, marked by WentWrong only when the step failed outright.
 */
#include "UserSteps.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "ControlStorm.h"
#include "LiveImageDiff.h"
#include "mainwnd/SabrelDlg.h"
#include "sim/SimProcessor.h"
#include "tests/support/AppHarness.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/TestLinkTiming.h"

namespace {

// These are control ids in the main window. The output view buttons and the link combos each run
// one id per output, counting up from their first id.
constexpr int kMic1ViewId = 1160, kEffectViewId = 1161, kMic2ViewId = 1162, kFirstOutputViewId = 3640;
constexpr int kFirstLinkComboId = 3630;
constexpr int kLanguageButtonId = 1528;
constexpr int kLinkGroupEntries = 5;  // no link and the four groups
constexpr int kFirstManagerSlot = 7;  // slots 1..6 have buttons of their own on the panel
const char* const kProgramFromPcNumber = "PC";  // the status's program number after a load

// Describe indexes this by UserStep::Page, so the names must stay in the enum's order.
const char* const kPageNames[] = {"main panel",     "input filters",   "input page",   "effect filters",
                                  "effect page",    "output filters",  "output page 1", "output page 2"};

// The prefix sets a failed step apart from plain accounts such as "nothing to edit there", which
// mean only that there was nothing to do.
std::string WentWrong(const std::string& what) { return kStepWentWrong + what; }

bool IsInputPage(UserStep::Page page) { return page == UserStep::InputFilters || page == UserStep::InputPage; }
bool IsEffectPage(UserStep::Page page) { return page == UserStep::EffectFilters || page == UserStep::EffectPage; }

class Draw {
public:
  explicit Draw(unsigned seed) : m_random(seed) {}
  // Both ends are inclusive.
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  // Each edit carries a seed of its own, which is passed to the storm's edit call and printed by
  // Describe.
  unsigned Seed() { return static_cast<unsigned>(m_random()); }

  UserStep Edit() {
    UserStep step;
    step.kind = UserStep::Edit;
    // This relies on the Page values from MainPanel to OutputPage2 being contiguous.
    step.page = static_cast<UserStep::Page>(Uniform(UserStep::MainPanel, UserStep::OutputPage2));
    // Input pages draw microphone view 0 or 1, effect pages take 0, and the other pages draw any
    // output. The main panel still makes that draw before being set to 0, so the random sequence
    // stays the same whichever page comes up.
    step.channel = IsInputPage(step.page) ? Uniform(0, 1) : IsEffectPage(step.page) ? 0 : Uniform(0, OUTPUT_COUNT - 1);
    if (step.page == UserStep::MainPanel) step.channel = 0;
    step.seed = Seed();
    return step;
  }
  // A frequency raised by more than an octave on a page with frequency fields.
  UserStep Raise() {
    constexpr UserStep::Page kWithFrequencies[] = {UserStep::InputFilters, UserStep::InputPage, UserStep::EffectFilters,
                                                   UserStep::EffectPage, UserStep::OutputFilters, UserStep::OutputPage2};
    // The page is redrawn next from those with frequency fields, while the channel stays as drawn
    // for the first page. ChooseView and Describe read any nonzero channel on an input page as the
    // second microphones.
    UserStep step = Edit();
    step.kind = UserStep::RaiseFrequency;
    step.page = kWithFrequencies[Uniform(0, static_cast<int>(std::size(kWithFrequencies)) - 1)];
    return step;
  }
  UserStep Drag() {
    UserStep step = Edit();
    step.kind = UserStep::DragGraph;
    // A drag drawn on the main panel is taken to the output filters, and its channel 0 makes it
    // output 1.
    if (step.page == UserStep::MainPanel) step.page = UserStep::OutputFilters;
    return step;
  }
  UserStep Link() {
    UserStep step;
    step.kind = UserStep::LinkGroup;
    step.channel = Uniform(0, OUTPUT_COUNT - 1);
    step.value = Uniform(0, kLinkGroupEntries - 1);
    return step;
  }
  UserStep Recall() {
    UserStep step;
    step.kind = UserStep::Recall;
    // Slots count from 1 up to the simulator's number of programs.
    step.channel = Uniform(1, sim::kPrograms);
    return step;
  }
  UserStep Plain(UserStep::Kind kind) {
    UserStep step;
    step.kind = kind;
    return step;
  }

private:
  std::mt19937 m_random;
};

// The view an edit's page belongs to, chosen with its button; false when the button is not
// there to press (the second microphones' view while their source hides it).
bool ChooseView(CSabrelDlg& window, const UserStep& step) {
  // The button stays 0 for the main panel, which needs no view button.
  int button = 0;
  if (IsInputPage(step.page)) button = step.channel == 0 ? kMic1ViewId : kMic2ViewId;
  else if (IsEffectPage(step.page)) button = kEffectViewId;
  else if (step.page != UserStep::MainPanel) button = kFirstOutputViewId + step.channel;
  if (button == 0) return true;
  CWnd* control = window.GetDlgItem(button);
  // A button that is missing, hidden or disabled is not clicked, and the step is reported as
  // having no view rather than as a failure.
  if (control == nullptr || !control->IsWindowVisible() || !control->IsWindowEnabled()) return false;
  // The click is sent as the button's command message, and SendMessage runs the window's handler
  // before it returns.
  window.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  return true;
}

CDialog& PageOf(CSabrelDlg& window, UserStep::Page page) {
  switch (page) {
    case UserStep::InputFilters: return window.m_InputEqPage;
    case UserStep::InputPage: return window.m_InputPage;
    case UserStep::EffectFilters: return window.m_EffectEqPage;
    case UserStep::EffectPage: return window.m_EffectPage;
    case UserStep::OutputFilters: return window.m_OutputEqPage;
    case UserStep::OutputPage1: return window.m_OutputPage1;
    case UserStep::OutputPage2: return window.m_OutputPage2;
    // The main panel, like any value not listed, edits on the main window itself.
    default: return window;
  }
}

std::string EditThroughControls(const UserStep& step, AppHarness& app, ControlStorm& storm) {
  // The user comes back to the main window after a dialog, which the desktop activates again; the
  // offscreen screen leaves no window active, and an edit in an inactive window never loses
  // the focus that commits it.
  app.window->SetActiveWindow();
  if (!ChooseView(*app.window, step)) return "the view is not there to choose";
  CDialog& page = PageOf(*app.window, step.page);
  // The step kind picks the storm call: drags and raises call their own functions, and every other
  // kind is a plain edit on the page.
  const std::string edit = step.kind == UserStep::DragGraph       ? storm.DragOnGraph(step.seed)
                           : step.kind == UserStep::RaiseFrequency ? storm.RaiseFrequency(page, step.seed)
                                                                   : storm.EditOn(page, step.seed);
  // An empty account from the storm means the page offered nothing to edit, which is not a
  // failure.
  return edit.empty() ? "nothing to edit there" : edit;
}

std::string ChooseLinkGroup(const UserStep& step, CSabrelDlg& window) {
  const int id = kFirstLinkComboId + step.channel;
  auto* combo = dynamic_cast<CComboBox*>(window.GetDlgItem(id));
  // A missing or disabled combo is reported and skipped, not failed.
  if (combo == nullptr || !combo->IsWindowEnabled()) return "the link group is locked";
  // Setting the selection from code sends no notification, so the selection change is sent by hand
  // to make the window act on it.
  combo->SetCurSel(step.value);
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
  return "choose link group " + std::to_string(step.value) + " for output " + std::to_string(step.channel + 1);
}

std::string RecallSlot(const UserStep& step, AppHarness& app) {
  if (!app.window->IsConnected()) return "no link to recall over";
  app.sink.Clear();
  // Slots below 7 go straight through the window's recall; later slots go through the program
  // manager.
  if (step.channel < kFirstManagerSlot) {
    app.window->RecallProgram(step.channel);  // as the slot's own button does
  } else if (!journeys::RecallProgramThroughManager(app, step.channel)) {
    return WentWrong("the program manager did not recall");
  }
  return app.WaitForTransferEnd() ? "recalled" : WentWrong("the recall did not end");
}

// What the window holds after a load, against what it saved: the file's program, record by record,
// and the status naming a program from the PC.
std::string NotShowingTheFile(CSabrelDlg& window, const std::vector<BYTE>& saved) {
  std::string text;
  // The saved image is passed as the processor side, so each line reads the window first and then
  // the file.
  for (const std::string& line : DiffLiveImage(PackModelImage(window.m_Data), saved)) text += "; " + line;
  const std::string number = window.m_StatusField[0].GetWindowText().str();
  if (number != kProgramFromPcNumber) text += "; the status shows program \"" + number + "\"";
  return text.empty() ? "" : WentWrong("the window does not show the loaded file (window, file)" + text);
}

std::string SaveAndLoad(AppHarness& app, const std::string& file) {
  // A drag's last copies to linked channels reach the model on the graph's next tick.
  if (!PumpUntil([&] { return !app.window->m_Graph.IsChangePending(); })) return WentWrong("the graph kept its drag");
  // The image is packed before the save, so after the load the window is compared with what the
  // model held when it was saved.
  const std::vector<BYTE> saved = PackModelImage(app.window->m_Data);
  if (!journeys::SaveProgramFile(app, file)) return WentWrong("the save did not run");
  // Offline the load only fills the window. Online it also sends the program, so the code waits
  // for the transfer to end and the link to go idle before comparing.
  if (!app.window->IsConnected()) {
    if (!journeys::PcFileOperation(app, false, true, file)) return WentWrong("the load did not run");
    const std::string wrong = NotShowingTheFile(*app.window, saved);
    return wrong.empty() ? "saved and loaded" : wrong;
  }
  app.sink.Clear();
  if (!journeys::PcFileOperation(app, false, true, file)) return WentWrong("the load did not run");
  if (!app.WaitForTransferEnd()) return WentWrong("the load's transfer did not end");
  if (!app.WaitForLinkIdle()) return WentWrong("the link did not go idle after the load");
  const std::string wrong = NotShowingTheFile(*app.window, saved);
  return wrong.empty() ? "saved, loaded and sent" : wrong;
}

}  // namespace

// Input pages name microphone 1 or microphones 2 and 3, output pages name their output number, and
// the effect pages and the main panel name no channel.
std::string UserStep::Describe() const {
  std::ostringstream text;
  switch (kind) {
    case Edit:
    case RaiseFrequency:
    case DragGraph:
      text << (kind == Edit ? "edit on the " : kind == RaiseFrequency ? "a frequency raised on the " : "drag on the graph in the view of the ")
           << kPageNames[page];
      if (IsInputPage(page)) text << " of microphone " << (channel == 0 ? "1" : "2 and 3");
      else if (!IsEffectPage(page) && page != MainPanel) text << " of output " << channel + 1;
      text << " (seed " << seed << ")";
      break;
    case LinkGroup: text << "link group entry " << value << " for output " << channel + 1; break;
    case Disconnect: text << "disconnect"; break;
    case Connect: text << "connect"; break;
    case Recall: text << "recall program " << channel; break;
    case SaveAndLoad: text << "save the live program to a file and load it back"; break;
    case LateReply: text << "the processor's next reply comes late"; break;
    case SwitchLanguage: text << "the language button"; break;
  }
  return text.str();
}

std::vector<UserStep> DrawUserSteps(unsigned seed, int count) {
  Draw draw(seed);
  std::vector<UserStep> steps;
  bool connected = true;
  // Out of 100: 44 edits, 8 raises, 8 drags, 8 link groups, 8 disconnect or connect toggles, 8
  // recalls (an edit while disconnected), 5 save-and-loads and 2 language switches. The last 9
  // become a late-reply group while connected and not at the last step, and otherwise an edit.
  while (static_cast<int>(steps.size()) < count) {
    const int pick = draw.Uniform(0, 99);
    const bool last = static_cast<int>(steps.size()) == count - 1;
    // A last step drawn while disconnected is always a Connect.
    if (last && !connected) {
      steps.push_back(draw.Plain(UserStep::Connect));
    } else if (pick < 44) {
      steps.push_back(draw.Edit());
    } else if (pick < 52) {
      steps.push_back(draw.Raise());
    } else if (pick < 60) {
      steps.push_back(draw.Drag());
    } else if (pick < 68) {
      steps.push_back(draw.Link());
    } else if (pick < 76) {
      steps.push_back(draw.Plain(connected ? UserStep::Disconnect : UserStep::Connect));
      connected = !connected;
    } else if (pick < 84) {
      steps.push_back(connected ? draw.Recall() : draw.Edit());
    } else if (pick < 89) {
      steps.push_back(draw.Plain(UserStep::SaveAndLoad));
    } else if (pick < 91) {
      steps.push_back(draw.Plain(UserStep::SwitchLanguage));
    } else if (connected && !last) {
      // A reply comes late just as the user edits or recalls, and the user goes on before the
      // link caught up: often with a recall, which must not let the unsent edit follow its read.
      steps.push_back(draw.Plain(UserStep::LateReply));
      // The group is a late reply, then an edit, raise or recall (0, 1 or 2), then a recall or an
      // edit. It starts with at most count - 2 steps already drawn, so it can run one step past
      // count.
      const int late = draw.Uniform(0, 2);
      steps.push_back(late == 0 ? draw.Edit() : late == 1 ? draw.Raise() : draw.Recall());
      steps.push_back(draw.Uniform(0, 1) == 0 ? draw.Recall() : draw.Edit());
    } else {
      steps.push_back(draw.Edit());
    }
  }
  // This trims the one step a late-reply group can push past count.
  steps.resize(static_cast<size_t>(count));
  return steps;
}

std::vector<UserStep> SelectSteps(const std::vector<UserStep>& steps, const std::string& selection,
                                  std::vector<int>& numbers) {
  const int count = static_cast<int>(steps.size());
  // Every step starts out chosen only when the selection is empty.
  std::vector<bool> chosen(steps.size(), selection.empty());
  std::istringstream ranges(selection);
  std::string range;
  while (std::getline(ranges, range, ',')) {
    if (range.empty()) continue;
    const size_t dash = range.find('-');
    const int first = dash == 0 ? 0 : std::stoi(range);
    const int end = dash == std::string::npos ? first : dash + 1 == range.size() ? count - 1 : std::stoi(range.substr(dash + 1));
    // Indexes outside 0..count-1 are clipped rather than rejected, and a range whose end is below
    // its start chooses nothing.
    for (int i = std::max(first, 0); i <= std::min(end, count - 1); ++i) chosen[static_cast<size_t>(i)] = true;
  }
  std::vector<UserStep> kept;
  numbers.clear();
  for (int i = 0; i < count; ++i)
    if (chosen[static_cast<size_t>(i)]) {
      kept.push_back(steps[static_cast<size_t>(i)]);
      // numbers runs alongside kept and holds each kept step's index in the full list.
      numbers.push_back(i);
    }
  return kept;
}

std::string CarryOut(const UserStep& step, AppHarness& app, ControlStorm& storm, const std::string& file) {
  CSabrelDlg& window = *app.window;
  switch (step.kind) {
    case UserStep::Edit:
    case UserStep::RaiseFrequency:
    case UserStep::DragGraph: return EditThroughControls(step, app, storm);
    case UserStep::LinkGroup: return ChooseLinkGroup(step, window);
    case UserStep::Disconnect:
      // Disconnect and Connect report a state that is already reached as an account, not as a
      // failure.
      if (!window.IsConnected()) return "already disconnected";
      window.Disconnect();
      PumpMessages();
      return "disconnected";
    case UserStep::Connect:
      if (window.IsConnected()) return "already connected";
      // The sink is cleared first, so what it gathers from here on belongs to this connection's
      // read.
      app.sink.Clear();
      return app.ConnectAndRead() ? "connected and read" : WentWrong("the connection's read did not end");
    case UserStep::Recall: return RecallSlot(step, app);
    case UserStep::SaveAndLoad: return SaveAndLoad(app, file);
    case UserStep::SwitchLanguage: {
      CWnd* button = window.GetDlgItem(kLanguageButtonId);
      if (button == nullptr || !button->IsWindowVisible()) return "no language button";
      window.SendMessage(WM_COMMAND, MAKEWPARAM(kLanguageButtonId, BN_CLICKED), 0);
      return "switched the language";
    }
    case UserStep::LateReply:
      if (!window.IsConnected()) return "no link";
      // Arms a late reply on the simulator, which the next exchange that needs a reply meets.
      app.processor.InjectFault(sim::Fault::Late, 1, kLateWithinTheWaitMs);
      return "the next reply is late";
  }
  // Reached only for a kind that the switch does not list, and it gives an empty account.
  return {};
}
