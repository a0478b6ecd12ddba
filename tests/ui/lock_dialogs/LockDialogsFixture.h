/*
 * Shared fixture for the lock and password dialog tests. FakeMainWindow implements CLockFlowHost:
 * it reports the link state from linkOpen, hands out its own engine block, and writes each call
 * down as text in calls. SendSystemField also builds the real lock-write frame from data and the
 * main block, then stores it as hex in frames. DialogTest owns a zeroed KTV_SystemBlock bound to
 * the host, clears every global lock array and selects Chinese around each test. Open binds a
 * dialog to both objects before creating it.
 */
#pragma once
// The lock and password dialogs offscreen, opened on a main window that writes down every call
// and queues the real lock-write frames, in either language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "mainwnd/LanguageTexts.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UiPlatform.h"
#include "presets/LockFlowHost.h"
#include "presets/LockRecordWrites.h"
#include "res/SabrelResources.h"
#include "tests/support/ByteText.h"
#include "tests/support/UseLanguage.h"

namespace lock_dialogs {

inline std::string Hex(const DeviceFrame& frame) {
  // The frame is copied with its explicit size, so zero bytes inside it are kept in the hex.
  return BytesToHex(std::string(reinterpret_cast<const char*>(frame.data()), frame.size()));
}

class FakeMainWindow : public CLockFlowHost {
public:
  // m_main is only a reference, so the block passed in must outlive this host.
  explicit FakeMainWindow(KTV_SystemBlock& main) : m_main(main) {}

  BOOL IsLinkOpen() const override { return linkOpen; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return engine; }
  void SendSystemField(int item, int index, int extra) override {
    // For example, SendSystemField(3, 1, 0) records "send 3 1 0".
    calls.push_back("send " + std::to_string(item) + " " + std::to_string(index) + " " + std::to_string(extra));
    // The frame is built from index and extra alone, and item appears only in the recorded call.
    frames.push_back(Hex(BuildLockWriteFrame(data, m_main, index, extra)));
  }
  void RefreshLinkCombos() override { calls.push_back("refresh combos"); }
  void RefreshPages() override { calls.push_back("refresh pages"); }
  void ShowLinkNotOpenMessage() override { calls.push_back("link message"); }

  // Defaults to TRUE, so the link counts as open unless a test clears it.
  BOOL linkOpen = TRUE;
  // Zero-initialised, and separate from the main block given at construction.
  KTV_SystemBlock engine{};
  CKTV_Data data;
  std::vector<std::string> calls;
  std::vector<std::string> frames;

private:
  KTV_SystemBlock& m_main;
};

class DialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
    UseLanguage(true);
    // Every lock flag starts at zero, whatever an earlier test left behind.
    ResetGlobalLocks();
  }
  void TearDown() override {
    ResetGlobalLocks();
    UseLanguage(true);
  }

  static void ResetGlobalLocks() {
    std::fill(std::begin(g_bLockMic), std::end(g_bLockMic), 0);
    std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
    std::fill(std::begin(g_bLockMusic), std::end(g_bLockMusic), 0);
    std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
    std::fill(std::begin(g_bLockSystem), std::end(g_bLockSystem), 0);
  }

  // The dialog bound to the fake main window, built and shown.
  template <class Dialog>
  void Open(Dialog& dialog) {
    // Both pointers are set before Create, so the dialog has them from the moment it is built.
    dialog.m_pMainDlg = &host;
    dialog.m_pSystemBlock = &block;
    // A failed Create ends only this helper, not the calling test.
    ASSERT_TRUE(dialog.Create(Dialog::IDD));
    dialog.ShowWindow(SW_SHOW);
  }

  static QAbstractButton* Button(CWnd& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->m_hWnd);
  }
  // A click as the user makes it: nothing happens on a disabled button.
  static void Click(CWnd& dialog, int id) { Button(dialog, id)->click(); }
  static bool Checked(CWnd& dialog, int id) { return Button(dialog, id)->isChecked(); }
  static CString Text(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
  // qobject_cast gives a null pointer if the control is not a QLineEdit.
  static QLineEdit* Line(CWnd& dialog, int id) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->m_hWnd); }

  // Declared before host, so the block is built before the host takes its reference and is
  // destroyed after it.
  KTV_SystemBlock block{};
  FakeMainWindow host{block};
};

}  // namespace lock_dialogs
