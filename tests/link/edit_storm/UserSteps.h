#pragma once
// What a user does with the whole window over a link, as a list of steps drawn up front from a
// seed: edits through the controls of each page and of the main panel, link groups, drags on
// the graph, closing and opening the link, recalls, saving the live program to a file and loading
// it back, a late reply from the processor just before an edit or a recall, and the language
// button. Each step carries
// its own seed for the control it picks and the value it sets, so a run can be replayed with
// steps left out (to shrink a failing list) and every other step still does what it did.
#include <string>
#include <vector>

inline const std::string kStepWentWrong = "went wrong: ";

class AppHarness;
class ControlStorm;

struct UserStep {
  enum Kind { Edit, RaiseFrequency, DragGraph, LinkGroup, Disconnect, Connect, Recall, SaveAndLoad, LateReply, SwitchLanguage };
  // Where an edit is made: the view it is made in and the page of that view whose controls it
  // picks from (the main panel's own controls are there in every view).
  enum Page { MainPanel, InputFilters, InputPage, EffectFilters, EffectPage, OutputFilters, OutputPage1, OutputPage2 };

  Kind kind = Edit;
  Page page = MainPanel;
  int channel = 0;    // microphone view 0..1, output 0..7; the link group's output; the recalled slot
  int value = 0;      // the link group's entry
  unsigned seed = 0;  // the control and value an edit or a drag picks

  std::string Describe() const;
};

// The steps after a late reply's that run before the link caught up: the next one is made while
// the reply is on its way, and the one after it before that step's changes have all gone out.
constexpr int kStepsUnsettledByALateReply = 2;

// `count` steps of a user who starts with the link open.
std::vector<UserStep> DrawUserSteps(unsigned seed, int count);
// The steps numbered in `selection` ("0-11,14,20-"); every step when it is empty.
std::vector<UserStep> SelectSteps(const std::vector<UserStep>& steps, const std::string& selection,
                                  std::vector<int>& numbers);

// Carries out one step on the window; the description of what the user did, or why nothing
// was done, or (starting with kStepWentWrong) what the window failed to do. `file` is where a save and load keeps its program. A step that ends in a transfer
// or a connection waits for its end.
std::string CarryOut(const UserStep& step, AppHarness& app, ControlStorm& storm, const std::string& file);
