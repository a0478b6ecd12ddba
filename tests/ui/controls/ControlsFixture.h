/*
 * Builds a dialog whose controls are bound to the skinned control classes, registers solid PNG
 * bitmaps whose sizes and colours the tests can check pixel by pixel, and records the clicks and
 * slider reports the controls send to their owner. Before each test ControlsTest registers the
 * resources, sets the globals, creates the dialog and shows it active so focus changes arrive;
 * tests then drive the widgets through QTest and read the notes, pumping messages first for
 * anything posted.
 */
#pragma once
// A dialog holding one of each control of the skin, with test bitmaps of known sizes and colours,
// recording what the controls tell it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <deque>
#include <vector>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/RecordingMessageSink.h"

namespace controls_test {

// The dialog id must match the first line of kTemplate, and the control ids its CONTROL lines.
constexpr UINT kDialog = 9200;
constexpr int kEdit = 1001, kSpin = 1002, kSlider = 1003, kButton = 1004, kProgress = 1005, kEdit2 = 1006,
              kCheckBox = 1007;

// Test bitmaps: a 20 x 200 channel, a 20 x 20 thumb keyed magenta at (0, 0), 30 x 20 button faces.
constexpr UINT kChannel = 9301, kThumb = 9302, kThumbActive = 9303;
constexpr UINT kNormal = 9311, kHover = 9312, kPressed = 9313, kCheckedNormal = 9314, kCheckedHover = 9315,
               kCheckedPressed = 9316, kDisabled = 9317, kDisabledChecked = 9318;
constexpr COLORREF kChannelColour = RGB(10, 20, 30), kThumbColour = RGB(200, 210, 220),
                   kActiveColour = RGB(0, 220, 255), kKey = RGB(255, 0, 255);

// Gives each face its own colour: the id's low byte goes to red and the rest to blue, e.g. kNormal
// 9311 gives RGB(95, 100, 36) and kHover 9312 red 96, so the eight face ids differ in red.
inline COLORREF FaceColour(UINT id) { return RGB(static_cast<BYTE>(id % 256), 100, static_cast<BYTE>(id / 256)); }

inline void RegisterPng(UINT id, const QImage& image) {
  // Keeps every encoded image alive for the whole run; growing a deque at the back never moves
  // earlier elements, so each pointer handed to RegisterResource stays valid.
  static std::deque<QByteArray> keep;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  keep.push_back(bytes);
  RegisterResource(ResourceType::Bitmap, id, reinterpret_cast<const unsigned char*>(keep.back().constData()),
                   static_cast<size_t>(keep.back().size()));
}

inline void RegisterSolid(UINT id, int w, int h, COLORREF colour, bool keyCorner = false) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ToQColor(colour));
  // The keyed pixel is the thumb corner the slider tests expect to show the channel through.
  if (keyCorner) image.setPixel(0, 0, ToQColor(kKey).rgb());
  RegisterPng(id, image);
}

// Sizes are dialog units; the 1003 static is bound to the slider and the 1004 button, with no
// style here, to the bitmap button, which the tests then read as owner-drawn.
inline const char kTemplate[] = R"(DIALOG 9200 0 0 240 160 "Controls"
STYLE WS_POPUP | WS_CAPTION
CONTROL EDIT     1001  10  10 40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
CONTROL UPDOWN   1002  50  10 10 12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL STATIC   1003  80  10 20 20 ""  SS_NOTIFY | SS_BITMAP
CONTROL BUTTON   1004 120  10 40 14 ""
CONTROL PROGRESS 1005  10 140 134 8 ""
CONTROL EDIT     1006  10  30 40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
CONTROL BUTTON   1007 120  40 40 14 "Check" BS_AUTOCHECKBOX
)";

struct Note {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class ControlsDlg : public CDialog {
public:
  ControlsDlg() : CDialog(kDialog) {}
  CNumEdit m_edit, m_edit2;
  CNumSpin m_spin;
  CBitmapSlider m_slider;
  CBitButton m_button, m_checkBox;
  CGradientProgressCtrl m_progress;
  std::vector<Note> notes;

  // Counts the recorded clicks whose low word is the given control id.
  int Commands(int id) const {
    int n = 0;
    for (const Note& note : notes) n += note.message == WM_COMMAND && LOWORD(note.wParam) == id;
    return n;
  }
  std::vector<Note> SliderNotes() const {
    std::vector<Note> out;
    for (const Note& note : notes)
      if (note.message == WM_SLIDER_MOVING || note.message == WM_SLIDER_MOVED) out.push_back(note);
    return out;
  }

protected:
  // Binds each member to its control id when the dialog is created.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kEdit, m_edit);
    DDX_Control(dx, kEdit2, m_edit2);
    DDX_Control(dx, kSpin, m_spin);
    DDX_Control(dx, kSlider, m_slider);
    DDX_Control(dx, kButton, m_button);
    DDX_Control(dx, kCheckBox, m_checkBox);
    DDX_Control(dx, kProgress, m_progress);
  }
  // Records only notification code 0, which for a button is BN_CLICKED, then lets the base class
  // handle the command as usual.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == 0) notes.push_back({WM_COMMAND, wParam, lParam});
    return CDialog::OnCommand(wParam, lParam);
  }
  LRESULT OnMoving(WPARAM wParam, LPARAM lParam) {
    notes.push_back({WM_SLIDER_MOVING, wParam, lParam});
    return 0;
  }
  LRESULT OnMoved(WPARAM wParam, LPARAM lParam) {
    notes.push_back({WM_SLIDER_MOVED, wParam, lParam});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The test bitmaps and a dialog template of the test's own.
inline void RegisterTestResources(UINT dialogId, const char* dialogTemplate, size_t length) {
  EnsureUiApplication();
  RegisterResource(ResourceType::Dialog, dialogId, reinterpret_cast<const unsigned char*>(dialogTemplate), length);
  RegisterSolid(kChannel, 20, 200, kChannelColour);
  RegisterSolid(kThumb, 20, 20, kThumbColour, true);
  RegisterSolid(kThumbActive, 20, 20, kActiveColour, true);
  for (UINT id = kNormal; id <= kDisabledChecked; ++id) RegisterSolid(id, 30, 20, FaceColour(id));
}

// Focus changes arrive only in an active window.
inline void ShowActive(CDialog& dialog) {
  dialog.ShowWindow(SW_SHOW);
  dialog.SetActiveWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.m_hWnd));
}

class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // sizeof minus one passes the template without its closing NUL.
    RegisterTestResources(kDialog, kTemplate, sizeof kTemplate - 1);
    // Set before Create so the controls are built with them; TearDown puts g_bChinese back.
    g_bChinese = FALSE;
    g_strLockText = "Lock";
    ASSERT_TRUE(dlg.Create(kDialog));
    ShowActive(dlg);
  }
  void TearDown() override { g_bChinese = FALSE; }

  ControlsDlg dlg;
  RecordingMessageSink sink;
};

}  // namespace controls_test
