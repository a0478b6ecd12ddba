// Radio groups bounded by WS_GROUP, the radio and length exchanges with their failure path, and
// edit limits counted in bytes of the device encoding.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "DialogLayerFixture.h"
#include "platform/core/AppName.h"
#include "platform/core/Gbk.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/PlatformTexts.h"
#include "tests/support/RecordingMessageSink.h"

namespace dialog_layer {
namespace {

constexpr UINT kDataDialog = 9210;
constexpr char kDataTemplate[] = R"(DIALOG 9210 0 0 220 140 "Data"
STYLE WS_POPUP | WS_CAPTION
CONTROL BUTTON 1101  10 10 60 12 "A1" BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
CONTROL BUTTON 1102  10 25 60 12 "A2" BS_AUTORADIOBUTTON
CONTROL BUTTON 1103  10 40 60 12 "A3" BS_AUTORADIOBUTTON
CONTROL BUTTON 1201 110 10 60 12 "B1" BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
CONTROL BUTTON 1202 110 25 60 12 "B2" BS_AUTORADIOBUTTON
CONTROL EDIT   1301  10 70 90 12 "" ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP
CONTROL EDIT   1302  10 90 90 12 "" ES_AUTOHSCROLL | WS_TABSTOP
CONTROL BUTTON    1 160 120 50 14 "OK" BS_DEFPUSHBUTTON | WS_TABSTOP
CONTROL BUTTON 1501 110 40 60 12 "Manual" BS_RADIOBUTTON | WS_GROUP
)";

constexpr int kLineBytes = 18;
// 24 bytes in the device encoding: ten in five Chinese characters, fourteen single bytes.
const CString kLongRow = "KTV前级处理器 Pro Audio!";

class DataDlg : public CDialog {
public:
  DataDlg() : CDialog(kDataDialog) {}
  int m_a = 1;
  int m_b = 0;
  CString m_line1;
  CString m_line2 = "untouched";
  std::vector<int> clicks;

protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Radio(dx, 1101, m_a);
    DDX_Radio(dx, 1201, m_b);
    DDX_Text(dx, 1301, m_line1);
    DDV_MaxChars(dx, m_line1, kLineBytes);
    DDX_Text(dx, 1302, m_line2);
    DDV_MaxChars(dx, m_line2, kLineBytes);
  }
  void OnRadio(UINT id) { clicks.push_back(static_cast<int>(id)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DataDlg, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, 1101, 1501, &DataDlg::OnRadio)
END_MESSAGE_MAP()

int Check(CDialog& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck(); }

std::vector<int> Checks(CDialog& dlg) {
  std::vector<int> checks;
  for (int id : {1101, 1102, 1103, 1201, 1202}) checks.push_back(Check(dlg, id));
  return checks;
}

// A click on the button's indicator, which is where a radio button takes clicks.
void Click(CDialog& dlg, int id) {
  QWidget* button = dlg.GetDlgItem(id)->m_hWnd;
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// One typed character, as the keyboard or an input method delivers it.
void Type(CWnd* edit, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
  QApplication::sendEvent(edit->m_hWnd, &press);
}

class DataExchange : public DialogLayerTest {
protected:
  void SetUp() override {
    DialogLayerTest::SetUp();
    RegisterTemplate(kDataDialog, kDataTemplate);
    ASSERT_TRUE(dlg.Create(kDataDialog));
  }
  DataDlg dlg;
  RecordingMessageSink sink;
};

TEST_F(DataExchange, TwoRadioGroupsSideBySideKeepTheirOwnChoice) {
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 1, 0, 1, 0}));
  Click(dlg, 1103);
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 1, 1, 0}));
  Click(dlg, 1202);
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 1, 0, 1}));
  Click(dlg, 1202);  // a checked radio stays checked
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 1, 0, 1}));
  Click(dlg, 1501);  // a manual radio button reports the click and leaves its state to its owner
  EXPECT_EQ(Check(dlg, 1501), BST_UNCHECKED);
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(dlg.clicks, (std::vector<int>{1103, 1202, 1202, 1501}));
  ASSERT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_EQ(dlg.m_a, 2);
  EXPECT_EQ(dlg.m_b, 1);

  dlg.m_a = -1;  // none chosen
  dlg.UpdateData(FALSE);
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 0, 0, 1}));
  dlg.m_a = 5;
  ASSERT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_EQ(dlg.m_a, -1);

  dlg.CheckRadioButton(1101, 1103, 1102);
  EXPECT_EQ(dlg.GetCheckedRadioButton(1101, 1103), 1102);
  EXPECT_EQ(dlg.GetCheckedRadioButton(1201, 1202), 1202);
}

TEST_F(DataExchange, ArrowsStepThroughOneRadioGroupAndCheckAsTheyGo) {
  ShowActive(dlg);
  CWnd* a3 = dlg.GetDlgItem(1103);
  a3->SetFocus();
  QTest::keyClick(a3->m_hWnd, Qt::Key_Down);  // wraps to the group's first button
  EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1101));
  EXPECT_EQ(Checks(dlg), (std::vector<int>{1, 0, 0, 1, 0}));
  QTest::keyClick(dlg.GetDlgItem(1101)->m_hWnd, Qt::Key_Up);
  EXPECT_EQ(CWnd::GetFocus(), a3);
  EXPECT_EQ(Checks(dlg), (std::vector<int>{0, 0, 1, 1, 0}));
  EXPECT_EQ(dlg.clicks, (std::vector<int>{1101, 1103}));
  // Tab leaves the group for the next one's tab stop.
  QTest::keyClick(a3->m_hWnd, Qt::Key_Tab);
  EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(1201));
}

TEST_F(DataExchange, ARowLongerThanTheFieldIsShownWholeAndFailsTheReadAtThatField) {
  ShowActive(dlg);
  ASSERT_EQ(Utf8ToGbk(kLongRow).size(), 24u);
  CWnd* line1 = dlg.GetDlgItem(1301);
  line1->SetWindowText(kLongRow);
  EXPECT_EQ(line1->GetWindowText(), kLongRow);
  dlg.GetDlgItem(1302)->SetWindowText("second");
  Click(dlg, 1202);

  EXPECT_FALSE(dlg.UpdateData(TRUE));
  EXPECT_EQ(dlg.m_b, 1);                   // read before the failing field
  EXPECT_EQ(dlg.m_line1, kLongRow);        // the failing field itself was read
  EXPECT_EQ(dlg.m_line2, "untouched");     // nothing after it
  ASSERT_EQ(sink.Boxes().size(), 1u);
  EXPECT_EQ(sink.Boxes()[0].text, MaxCharsMessage(kLineBytes));
  EXPECT_EQ(sink.Boxes()[0].caption, AfxGetAppName());
  EXPECT_EQ(CWnd::GetFocus(), line1);
  EXPECT_EQ(qobject_cast<QLineEdit*>(line1->m_hWnd)->selectedText().toStdString(), kLongRow.str());

  // OK reads the data the same way and leaves the dialog open.
  QTest::mouseClick(dlg.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton);
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(sink.Boxes().size(), 2u);
}

TEST_F(DataExchange, TheMessageAndTheStandardDialogsComeInTheChosenLanguage) {
  const auto fileDialogText = [] { return QCoreApplication::translate("QFileDialog", "File &name:"); };
  SetPlatformTextsChinese(FALSE);
  EXPECT_EQ(MaxCharsMessage(8), "Please enter no more than 8 characters.");
  EXPECT_EQ(fileDialogText(), "File &name:");
  SetPlatformTextsChinese(TRUE);
  EXPECT_EQ(MaxCharsMessage(8), "请输入不超过 8 个字符。");
  EXPECT_NE(fileDialogText(), "File &name:");
  SetPlatformTextsChinese(TRUE);  // a second switch to the same language is undone by one switch back
  SetPlatformTextsChinese(FALSE);
  EXPECT_EQ(fileDialogText(), "File &name:");
  SetPlatformTextsChinese(TRUE);
}

TEST_F(DataExchange, TypingStopsAtTheLimitInBytesOfTheDeviceEncoding) {
  auto* line2 = static_cast<CEdit*>(dlg.GetDlgItem(1302));
  EXPECT_EQ(line2->GetLimitText(), UINT(kLineBytes));  // set by the length check when the dialog opened
  line2->SetWindowText("");
  for (int i = 0; i < 10; ++i) Type(line2, QString::fromUtf8("中"));
  EXPECT_EQ(line2->GetWindowText(), "中中中中中中中中中");  // 18 bytes; the tenth would make 20
  Type(line2, "x");
  EXPECT_EQ(Utf8ToGbk(line2->GetWindowText()).size(), 18u);

  line2->SetWindowText("");
  QTest::keyClicks(line2->m_hWnd, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(line2->GetWindowText(), "abcdefghijklmnopqr");
  QTest::keyClick(line2->m_hWnd, Qt::Key_Backspace);
  Type(line2, QString::fromUtf8("中"));  // one byte free is not enough for two
  EXPECT_EQ(line2->GetWindowText(), "abcdefghijklmnopq");
}

// A paste (or an input method's word) past the limit keeps what fits, whole characters only, and
// counts as the user's change like any typing.
TEST_F(DataExchange, APastePastTheLimitIsCutBeforeTheCharacterThatWouldNotFit) {
  auto* line2 = static_cast<CEdit*>(dlg.GetDlgItem(1302));
  auto* qt = qobject_cast<QLineEdit*>(line2->m_hWnd);
  line2->SetWindowText("");
  QTest::keyClicks(line2->m_hWnd, "abcdefghi");
  qt->setCursorPosition(3);
  qt->insert(QString::fromUtf8("中文字符串"));  // 10 bytes where 9 are free
  EXPECT_EQ(line2->GetWindowText(), "abc中文字符defghi");
  EXPECT_EQ(qt->cursorPosition(), 7);
  EXPECT_TRUE(line2->GetModify());
  qt->insert(QString::fromUtf8("中"));  // one byte free is not enough for two
  EXPECT_EQ(line2->GetWindowText(), "abc中文字符defghi");
}

TEST_F(DataExchange, TextOverTheLimitSetByTheProgramMayShrinkButNotGrow) {
  auto* line1 = static_cast<CEdit*>(dlg.GetDlgItem(1301));
  line1->SetWindowText(kLongRow);
  QTest::keyClick(line1->m_hWnd, Qt::Key_End);
  Type(line1, "x");
  EXPECT_EQ(line1->GetWindowText(), kLongRow);
  QTest::keyClick(line1->m_hWnd, Qt::Key_Backspace);
  EXPECT_EQ(line1->GetWindowText(), "KTV前级处理器 Pro Audio");
  Type(line1, "!");  // back to 24 bytes: longer than the limit and than the text before
  EXPECT_EQ(line1->GetWindowText(), "KTV前级处理器 Pro Audio");
  EXPECT_TRUE(line1->GetModify());
}

}  // namespace
}  // namespace dialog_layer
