// Message boxes and file dialogs reach the sink with owner, caption, title, filter and options;
// top-level dialogs move and resize when the program asks.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogLayerFixture.h"
#include "platform/core/AppName.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/QtMessageSink.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ScreenUser.h"

namespace dialog_layer {
namespace {

// The small dialog is built from the template below, which RegisterTemplate in SetUp attaches to
// this id before any test creates the dialog.
constexpr UINT kSmallDialog = 9230;
constexpr char kSmallTemplate[] = R"(DIALOG 9230 0 0 100 40 "Small"
STYLE WS_POPUP | WS_CAPTION
CONTROL BUTTON 1 10 10 40 14 "OK"
)";

// Private message that PlacedDlg posts to itself so it can read its rectangle once the modal loop
// is running.
constexpr UINT WM_CHECK_PLACE = WM_USER + 71;

// Places itself before the base initialisation, as the display dialog does.
class PlacedDlg : public CDialog {
public:
  PlacedDlg() : CDialog(kSmallDialog) {}
  CRect placedWhileModal;

  // The position is set before the base initialisation runs, so the tests show that the base step
  // keeps it: 500,350 with a size of 400 by 220 gives the rectangle (500, 350, 900, 570).
  BOOL OnInitDialog() override {
    SetWindowPos(nullptr, 500, 350, 400, 220, SWP_NOZORDER);
    CDialog::OnInitDialog();
    // The message is only posted for DoModal, so a dialog made with Create stays open; the modal
    // run handles it, records the rectangle and returns IDOK.
    if (IsModalRunning()) PostMessage(WM_CHECK_PLACE);
    return TRUE;
  }

protected:
  LRESULT OnCheckPlace(WPARAM, LPARAM) {
    GetWindowRect(&placedWhileModal);
    EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlacedDlg, CDialog)
  ON_MESSAGE(WM_CHECK_PLACE, &PlacedDlg::OnCheckPlace)
END_MESSAGE_MAP()

class BoxesAndPlacement : public DialogLayerTest {
protected:
  void SetUp() override {
    DialogLayerTest::SetUp();
    RegisterTemplate(kSmallDialog, kSmallTemplate);
  }
  // Restores the application name that savedName captured when the fixture was built, because the
  // first test changes it with AfxSetAppName.
  void TearDown() override { AfxSetAppName(savedName); }
  RecordingMessageSink sink;
  CString savedName = AfxGetAppName();
};

TEST_F(BoxesAndPlacement, MessageBoxesCarryTheirOwnerAndTheApplicationsTitle) {
  PlacedDlg dlg;
  ASSERT_TRUE(dlg.Create(kSmallDialog));
  AfxSetAppName("KTV Control");
  sink.SetAnswer(IDNO);
  EXPECT_EQ(AfxMessageBox("End of data transfer"), IDNO);
  EXPECT_EQ(dlg.MessageBox("Effect data read finished!"), IDNO);
  // An explicit caption replaces the application name, and the type passes through unchanged.
  EXPECT_EQ(dlg.MessageBox("Are you Sure Cover this Group", "Cover", MB_OKCANCEL | MB_ICONQUESTION), IDNO);
  std::vector<MessageBoxRequest> boxes = sink.Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  // A box without an owning window reaches the sink with a null owner.
  EXPECT_EQ(boxes[0].owner, nullptr);  // the application's active window
  EXPECT_EQ(boxes[0].caption, "KTV Control");
  EXPECT_EQ(boxes[0].type, UINT(MB_OK));
  EXPECT_EQ(boxes[1].owner, &dlg);
  EXPECT_EQ(boxes[1].caption, "KTV Control");
  EXPECT_EQ(boxes[1].text, "Effect data read finished!");
  EXPECT_EQ(boxes[2].caption, "Cover");
  EXPECT_EQ(boxes[2].type, UINT(MB_OKCANCEL | MB_ICONQUESTION));
}

TEST_F(BoxesAndPlacement, FileDialogsCarryOwnerTitleFilterAndOptions) {
  PlacedDlg dlg;
  ASSERT_TRUE(dlg.Create(kSmallDialog));
  // Queued answers are used in order: the first dialog gets a path and returns IDOK, and the empty
  // second answer makes the export dialog return IDCANCEL.
  sink.QueueFileAnswer("/home/user/MusicFile/a.diazq");
  sink.QueueFileAnswer("");
  CFileDialog save(FALSE, nullptr, "/start/MusicFile/*.diazq", 0x1802, "*.diazq", &dlg);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/home/user/MusicFile/a.diazq");
  CFileDialog exportDialog(FALSE, ".xls", "20240102030405.xls", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Excel(*.xls)|*.xls||", &dlg);
  // A title set through m_ofn after construction and before DoModal still reaches the sink.
  exportDialog.m_ofn.lpstrTitle = "导出";
  EXPECT_EQ(exportDialog.DoModal(), IDCANCEL);

  std::vector<FileDialogRequest> asked = sink.FileDialogs();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].owner, &dlg);
  EXPECT_FALSE(asked[0].open);
  EXPECT_EQ(asked[0].flags, DWORD(OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
  EXPECT_EQ(asked[0].filter, "*.diazq");
  EXPECT_EQ(asked[0].path, "/start/MusicFile/*.diazq");
  EXPECT_TRUE(asked[0].title.IsEmpty());
  EXPECT_EQ(asked[1].title, "导出");
  EXPECT_EQ(asked[1].filter, "Excel(*.xls)|*.xls||");
  // No filter index was set, so the test expects the sink to receive 1.
  EXPECT_EQ(asked[1].filterIndex, 1);
  EXPECT_EQ(asked[1].defaultExt, ".xls");
  EXPECT_EQ(asked[1].flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
}

// Proposed as a name, a mask would be accepted by a save dialog and become a file called "*.diazq".
TEST_F(BoxesAndPlacement, AProposedMaskOpensTheScreenDialogInItsFolderWithNoName) {
  const QString folder = QDir::temp().filePath("sabrel_proposed_mask");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The recording sink is saved here and put back before the checks, so only this run uses the Qt
  // sink.
  MessageSink* recording = GetMessageSink();
  InstallQtMessageSink();
  // shownName starts as a non-empty value, so the check for an empty name fails if the dialog has
  // no name field to read.
  QString shownFolder, shownName = "not shown";
  ScreenUser user;
  user.LookAtFileDialogs([&](QFileDialog& dialog) {
    shownFolder = dialog.directory().absolutePath();
    // The name field is looked up by its object name; if it is not found, shownName keeps its
    // starting value.
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) shownName = name->text();
  });
  CFileDialog save(FALSE, nullptr, CString((folder + "/*.diazq").toStdString()), 0x1802, "*.diazq");
  // The user only looks at the dialog and gives no answer, so the test expects IDCANCEL.
  const INT_PTR answer = save.DoModal();
  SetMessageSink(recording);
  QDir(folder).removeRecursively();
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_EQ(shownFolder.toStdString(), folder.toStdString());
  EXPECT_EQ(shownName.toStdString(), "");
}

// Saving "effect1.effzq" as a program writes "effect1.effzq.diazq": the screen dialog asks nothing
// about the effect file, and the one question asked names the file that is written.
TEST_F(BoxesAndPlacement, TheScreenDialogsOverwriteQuestionNamesTheFileWritten) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile effect(folder.filePath("effect1.effzq"));
  ASSERT_TRUE(effect.open(QIODevice::WriteOnly));
  effect.close();
  MessageSink* recording = GetMessageSink();
  InstallQtMessageSink();
  auto save = [&] {
    CFileDialog dialog(FALSE, nullptr, CString((folder.path() + "/*.diazq").toStdString()), 0x1802, "*.diazq");
    // The rule adds ".diazq" only when the chosen name lacks it: "effect1.effzq" becomes
    // "effect1.effzq.diazq", while "a.diazq" stays the same.
    dialog.SetNameRule([](const CString& chosen) { return chosen.Find(".diazq") < 0 ? chosen + ".diazq" : chosen; });
    const INT_PTR answer = dialog.DoModal();
    return std::make_pair(answer, dialog.GetPathName().str());
  };
  const std::string written = folder.filePath("effect1.effzq.diazq").toStdString();
  std::pair<INT_PTR, std::string> first, second;
  std::vector<std::string> firstBoxes, secondBoxes;
  {
    ScreenUser user;
    user.Type("effect1.effzq");
    // The target does not exist yet, so the first save should not ask any question.
    first = save();
    firstBoxes = user.Boxes();
  }
  // The written file is created between the two saves, so the second save meets an existing file
  // and must ask about replacing it.
  QFile diazq(QString::fromStdString(written));
  ASSERT_TRUE(diazq.open(QIODevice::WriteOnly));
  diazq.close();
  {
    ScreenUser user;
    user.Type("effect1.effzq");
    user.Press(QMessageBox::No);
    second = save();
    secondBoxes = user.Boxes();
  }
  SetMessageSink(recording);
  EXPECT_EQ(first.first, IDOK);
  EXPECT_EQ(first.second, written);
  // The streamed front() is only evaluated when the check fails, which means the vector is not
  // empty then.
  EXPECT_TRUE(firstBoxes.empty()) << firstBoxes.front();
  // "No" shows the dialog again, which the user then cancels.
  EXPECT_EQ(second.first, IDCANCEL);
  EXPECT_EQ(secondBoxes, std::vector<std::string>{ReplaceFileQuestion("effect1.effzq.diazq").str()});
}

TEST_F(BoxesAndPlacement, TopLevelDialogsMoveAndResizeWhenTheProgramAsks) {
  PlacedDlg dlg;
  ASSERT_TRUE(dlg.Create(kSmallDialog));
  CRect rect;
  dlg.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(500, 350, 900, 570));
  dlg.MoveWindow(20, 30, 200, 100);
  dlg.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(20, 30, 220, 130));
  dlg.SetWindowPos(nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  dlg.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(40, 50, 240, 150));
  // With SWP_NOMOVE the top-left corner stays put, and the test expects the client area, not the
  // frame, to have the requested size of 320 by 90.
  dlg.SetWindowPos(nullptr, 0, 0, 320, 90, SWP_NOMOVE | SWP_NOZORDER);
  dlg.GetClientRect(&rect);
  EXPECT_EQ(rect, CRect(0, 0, 320, 90));

  // A modal dialog must be placed the same way as the modeless one above.
  PlacedDlg modal;
  EXPECT_EQ(modal.DoModal(), IDOK);
  EXPECT_EQ(modal.placedWhileModal, CRect(500, 350, 900, 570));
}

}  // namespace
}  // namespace dialog_layer
