#pragma once
// Dialogs of the dialog-layer tests: templates registered once, windows shown and active so the
// keyboard focus is real.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string_view>

#include "platform/ui/CDialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"

namespace dialog_layer {

// The text must outlive the test program (a string literal does).
inline void RegisterTemplate(UINT id, std::string_view text) {
  RegisterResource(ResourceType::Dialog, id, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

class DialogLayerTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureUiApplication(); }

  // Shows a top-level dialog and makes it the active window, so focus changes are real.
  static void ShowActive(CDialog& dialog) {
    dialog.ShowWindow(SW_SHOW);
    dialog.SetActiveWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.m_hWnd));
  }
};

}  // namespace dialog_layer
