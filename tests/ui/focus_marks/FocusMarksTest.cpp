// Tab once around every dialog that has Tab stops, in both languages: at each stop the window
// shows exactly one focus mark, on the control that has the focus, where the user sees it. An
// edit shows its caret; every other control its dotted mark; a grid the mark of its focused cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mainwnd/AboutDlg.h"
#include "mainwnd/ConnectDlg.h"
#include "mainwnd/DeviceDlg.h"
#include "mainwnd/SabrelPresetHost.h"
#include "model/DataDefine.h"
#include "model/MIC_InData.h"
#include "pages/PasswordDlg.h"
#include "pages/SystemDlg.h"
#include "pages/Tarn_Signal_Dlg.h"
#include "presets/DataViewDlg.h"
#include "presets/EffSaveDlg.h"
#include "presets/LockDlg.h"
#include "presets/PasswordErrorDlg.h"
#include "presets/PasswordInfo.h"
#include "presets/PasswordOKDlg.h"
#include "presets/ProgramDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/TeamPDDlg.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/GridCtrl.h"
#include "presets/UnLockPasswordDlg.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/FocusMarkProbe.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/UseLanguage.h"

namespace {

// More stops than any dialog has: a walk that has not come round by then never will.
constexpr int kMostStops = 100;

// The control that has the keyboard: the focused window, or the control it is part of.
CWnd* FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (CWnd* wnd = CWnd::FromHandle(w)) return wnd;
  return nullptr;
}

QRect RectIn(const QWidget& widget, const QWidget& window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

std::string Name(const CWnd* wnd) {
  if (!wnd) return "nothing";
  std::ostringstream name;
  name << wnd->GetClassName() << " " << wnd->GetDlgCtrlID();
  return name.str();
}

// The smallest control of the window that holds the point: the one a mark there belongs to.
CWnd* ControlAt(CWnd& window, QPoint point) {
  CWnd* found = nullptr;
  long long smallest = 0;
  for (QWidget* w : window.m_hWnd->findChildren<QWidget*>()) {
    CWnd* wnd = CWnd::FromHandle(w);
    if (!wnd || !w->isVisible()) continue;
    const QRect rect = RectIn(*w, *window.m_hWnd);
    const long long area = static_cast<long long>(rect.width()) * rect.height();
    if (rect.contains(point) && (!found || area < smallest)) found = wnd, smallest = area;
  }
  return found;
}

// The colour of a column of pixels, or nothing when it has more than one (or lies outside).
std::optional<QRgb> ColumnColour(const QImage& shot, int x, int top, int bottom) {
  if (!shot.valid(x, top) || !shot.valid(x, bottom)) return std::nullopt;
  const QRgb colour = shot.pixel(x, top);
  for (int y = top + 1; y <= bottom; ++y)
    if (shot.pixel(x, y) != colour) return std::nullopt;
  return colour;
}

// The caret of a focused edit, inside the window: a line across the text's height, one colour
// from end to end and standing out from what lies on either side of it.
bool ShowsCaret(const QImage& shot, QWidget& window) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!edit) return false;
  // The rectangle the edit gives for its caret is a few pixels wider than the caret and a pixel
  // higher than its line; only its columns inside the edit's frame count, for the frame's own
  // edge is such a line too.
  const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 1 : 0;
  const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect() & edit->rect().adjusted(frame, 0, -frame, 0);
  const QRect inWindow = caret.translated(edit->mapTo(&window, QPoint(0, 0)));
  const int top = inWindow.top() + 2, bottom = inWindow.bottom() - 2;
  for (int x = inWindow.left() + 1; x < inWindow.right(); ++x) {
    const std::optional<QRgb> line = ColumnColour(shot, x, top, bottom);
    if (line && ColumnColour(shot, x - 1, top, bottom) != line && ColumnColour(shot, x + 1, top, bottom) != line)
      return true;
  }
  return false;
}

// The controls that show the keyboard focus in what the window shows.
std::set<CWnd*> MarkedControls(CWnd& window) {
  const QImage shot = window.m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::set<CWnd*> marked;
  for (const QRect& run : FocusMarkRuns(shot)) marked.insert(ControlAt(window, run.topLeft()));
  if (ShowsCaret(shot, *window.m_hWnd)) marked.insert(FocusedControl());
  return marked;
}

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<CDialog>(CSabrelDlg&)> make;
};

template <class D>
DialogCase Plain(const char* name) {
  return {name, [](CSabrelDlg&) { return std::unique_ptr<CDialog>(new D); }};
}

// A dialog that reads and writes the main window's block.
template <class D>
DialogCase OnBlock(const char* name) {
  return {name, [](CSabrelDlg& window) {
            auto dialog = std::make_unique<D>();
            dialog->m_pMainDlg = &window;
            dialog->m_pSystemBlock = &window.GetSystemBlock();
            return std::unique_ptr<CDialog>(std::move(dialog));
          }};
}

// The dialogs open beside the main window, as it opens them, in the language of `chinese`.
class DialogsBesideTheMainWindow : public ::testing::Test {
protected:
  explicit DialogsBesideTheMainWindow(bool chinese) : chinese(chinese) {}
  void SetUp() override {
    // The caret stays on, so that a picture always shows it.
    QApplication::setCursorFlashTime(0);
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, chinese);
    PumpMessages();
    host = std::make_unique<CSabrelPresetHost>(*window);
    for (int i = 1; i <= 10; ++i) groupNames[i].Format("Effect Program%d", i);
  }
  void TearDown() override {
    host.reset();
    if (window) window->DestroyWindow();
    PumpMessages();
    UseLanguage(true);
  }

  std::unique_ptr<CDialog> Open(const DialogCase& dialogCase) {
    std::unique_ptr<CDialog> dialog = dialogCase.make(*window);
    if (!dialog->Create(DialogId(*dialog), window.get())) return nullptr;
    dialog->ShowWindow(SW_SHOW);
    dialog->SetActiveWindow();
    if (!QTest::qWaitForWindowActive(dialog->m_hWnd)) return nullptr;
    // The keyboard starts where a modal run starts it.
    if (!FocusedControl() || FocusedControl()->m_hWnd->window() != dialog->m_hWnd)
      if (CWnd* first = NextDialogTabItem(dialog.get(), nullptr, false)) first->SetFocus();
    PumpMessages();
    return dialog;
  }

  // Tabs round the dialog from where the keyboard is until it comes back to the first stop; at
  // each stop exactly the focused control is marked. Returns the stops in order. The marks show
  // once a key is pressed, so the walk starts with Tab.
  std::vector<CWnd*> TabAround(CDialog& dialog, const std::string& name) {
    std::vector<CWnd*> stops;
    for (int step = 0; step < kMostStops; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      CWnd* focus = FocusedControl();
      if (!focus) {
        ADD_FAILURE() << name << ": nothing has the focus after " << stops.size() << " stops";
        break;
      }
      if (!stops.empty() && focus == stops.front()) return stops;
      stops.push_back(focus);
      const std::set<CWnd*> marked = MarkedControls(dialog);
      std::string shown;
      for (CWnd* wnd : marked) shown += " " + Name(wnd);
      EXPECT_TRUE(marked == std::set<CWnd*>{focus})
          << name << ", stop " << stops.size() << " on " << Name(focus) << ": marked" << (shown.empty() ? " nothing" : shown);
    }
    ADD_FAILURE() << name << ": Tab did not come round";
    return stops;
  }

  std::vector<DialogCase> Dialogs() {
    return {
        {"connection",
         [](CSabrelDlg& w) {
           auto d = std::make_unique<CConnectDlg>();
           d->m_pCommand = &w.GetCommand();
           d->m_pData = &w.GetData();
           d->m_pMainWnd = &w;
           return std::unique_ptr<CDialog>(std::move(d));
         }},
        ProgramManager(),
        {"effect save",
         [this](CSabrelDlg&) {
           auto d = std::make_unique<CEffSaveDlg>();
           d->m_pGroupNames = groupNames;
           d->m_nGroupIndex = 0;
           return std::unique_ptr<CDialog>(std::move(d));
         }},
        {"group password", [](CSabrelDlg& w) { return std::unique_ptr<CDialog>(new CTeamPDDlg(&w)); }},
        OnBlock<CLockDlg>("lock"),
        OnBlock<CSetPasswordDlg>("set password"),
        OnBlock<CUnLockPasswordDlg>("unlock password"),
        OnBlock<CPasswordOKDlg>("password ok"),
        OnBlock<CPasswordErrorDlg>("password error"),
        OnBlock<CPasswordInfo>("password info"),
        OnBlock<CPasswordDlg>("panel password"),
        OnBlock<CSystemDlg>("display"),
        {"source selection",
         [this](CSabrelDlg&) {
           auto d = std::make_unique<CTarn_Signal_Dlg>();
           d->m_pInput = &input;
           return std::unique_ptr<CDialog>(std::move(d));
         }},
        {"data view",
         [](CSabrelDlg& w) {
           auto d = std::make_unique<CDataViewDlg>();
           d->m_pData = &w.GetData();
           return std::unique_ptr<CDialog>(std::move(d));
         }},
        Plain<CAboutDlg>("about"),
        Plain<CDeviceDlg>("device id"),
    };
  }

  DialogCase ProgramManager() {
    return {"program manager", [this](CSabrelDlg&) {
              auto d = std::make_unique<CProgramDlg>();
              d->m_pMainDlg = host.get();
              return std::unique_ptr<CDialog>(std::move(d));
            }};
  }

  static UINT DialogId(const CDialog& dialog) { return dialog.GetTemplateId(); }

  const bool chinese;
  std::unique_ptr<CSabrelDlg> window;
  std::unique_ptr<CSabrelPresetHost> host;
  CString groupNames[11];
  CMIC_InData input;
};

class FocusMarks : public DialogsBesideTheMainWindow, public ::testing::WithParamInterface<bool> {
protected:
  FocusMarks() : DialogsBesideTheMainWindow(GetParam()) {}
};

TEST_P(FocusMarks, TabRoundEveryDialogMarksTheFocusedControlAloneAtEveryStop) {
  for (const DialogCase& dialogCase : Dialogs()) {
    std::unique_ptr<CDialog> dialog = Open(dialogCase);
    ASSERT_NE(dialog, nullptr) << dialogCase.name;
    const std::vector<CWnd*> stops = TabAround(*dialog, dialogCase.name);
    EXPECT_GE(stops.size(), 1u) << dialogCase.name;
    dialog->DestroyWindow();
    PumpMessages();
  }
}

// The picture, in English, of the program manager with the focus on a cell of its program grid.
class ProgramGridFocus : public DialogsBesideTheMainWindow {
protected:
  ProgramGridFocus() : DialogsBesideTheMainWindow(false) {}
};

// The marks of the window lie inside `area` of the control, and there is at least one.
void ExpectMarksInside(CWnd& window, CWnd& control, const CRect& area, const char* where) {
  const QImage shot = window.m_hWnd->grab().toImage();
  const QRect inWindow = QRect(area.left, area.top, area.Width(), area.Height()).translated(control.m_hWnd->mapTo(window.m_hWnd, QPoint(0, 0)));
  const std::vector<QRect> runs = FocusMarkRuns(shot);
  EXPECT_FALSE(runs.empty()) << where;
  for (const QRect& run : runs) EXPECT_TRUE(inWindow.contains(run)) << where << ": a mark at " << run.x() << "," << run.y();
}

// Tab into the program grid marks the grid as a whole, for no cell is focused yet; Down focuses
// the first program's name cell, and the mark goes there, and with the next Down to the next.
TEST_F(ProgramGridFocus, TheFocusedGridMarksItsFocusedCell) {
  // Named programs, for the picture.
  const char* const names[] = {"Party", "Ballads", "Jazz Club", "Rock"};
  for (int i = 0; i < 4; ++i)
    StringToCharBuf(reinterpret_cast<char*>(window->GetSystemBlock().programNames[CProgramDlg::kProgramRowOffset + 1 + i]),
                    KTV_SystemBlock::kNameBytes, names[i]);
  std::unique_ptr<CDialog> dialog = Open(ProgramManager());
  ASSERT_NE(dialog, nullptr);
  auto& grid = dynamic_cast<CGridCtrl&>(*dialog->GetDlgItem(CProgramDlg::kProgramGrid));
  // The grid is the first stop: Tab round to it, so that a key has been pressed.
  for (int step = 0; step < kMostStops && (step == 0 || FocusedControl() != &grid); ++step)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(FocusedControl(), &grid);
  ASSERT_FALSE(grid.GetFocusCell().IsValid());
  ExpectMarksInside(*dialog, grid, grid.GetModel().GetCellArea(), "no cell focused");

  const int col = CProgramDlg::kProgramNameColumn;
  for (int row : {1, 2}) {
    QTest::keyClick(grid.m_hWnd, Qt::Key_Down);
    ASSERT_EQ(grid.GetFocusCell(), CCellID(row, col));
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, col, &cell));
    ExpectMarksInside(*dialog, grid, cell, row == 1 ? "row 1" : "row 2");
  }
  EXPECT_TRUE(dialog->SaveSnapshot(BuildOutputPath("program_manager_focus_en.png")));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FocusMarks, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
