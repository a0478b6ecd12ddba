#pragma once
// Random edits through the main window's controls, as a user at the mouse and keyboard makes
// them: slider moves, spin steps, typed values ended with Enter, check boxes, combo choices, mute
// and view buttons on the main panel and on whichever pages the current view shows, and drags
// on the response graph. Controls that open a dialog or start a transfer are left alone.
#include <random>
#include <string>
#include <vector>

class CDialog;
class CSabrelDlg;

// The ids of the controls a dialog template makes, in template order.
std::vector<int> TemplateControlIds(unsigned templateId);

class ControlStorm {
public:
  ControlStorm(CSabrelDlg& window, unsigned seed);

  // One edit on a control the user could reach now.
  void EditOnce();
  // One edit on a control of `dialog` (the main window or one of its pages) that the user could
  // reach now, or a drag on the graph, drawn afresh from `seed`: the same seed makes the same
  // edit in the same window state whatever edits came before. Empty when nothing was reachable.
  std::string EditOn(CDialog& dialog, unsigned seed);
  std::string DragOnGraph(unsigned seed);
  // A frequency typed into one of the page's frequency fields, more than an octave above what
  // it shows (or, near the top, down to the bottom), so the link steps the band there.
  std::string RaiseFrequency(CDialog& dialog, unsigned seed);
  // The edits made since the last ForgetRecentEdits, oldest first, for a failure report.
  std::string RecentEdits() const;
  void ForgetRecentEdits() { m_recent.clear(); }

private:
  struct Page {
    CDialog* dialog;
    std::vector<int> ids;  // the controls of its template
  };
  struct Control {
    CDialog* dialog;
    int id;
  };

  std::vector<Control> ReachableControls(bool mainWindow);
  std::vector<Control> ReachableControls(const Page& page);
  std::string Drive(CDialog& dialog, int id);
  std::string Slide(CDialog& dialog, int id);
  std::string Step(CDialog& dialog, int id);
  std::string Type(CDialog& dialog, int id);
  std::string Type(CDialog& dialog, int id, const std::string& text);
  const Page& PageOf(CDialog& dialog) const;
  std::string Choose(CDialog& dialog, int id);
  std::string Click(CDialog& dialog, int id);
  std::string DragOnGraph();
  std::string TypedText();
  int Uniform(int low, int high);
  void Remember(std::string edit);

  CSabrelDlg& m_window;
  std::mt19937 m_random;
  Page m_main;
  std::vector<Page> m_pages;
  std::vector<std::string> m_recent;
};
