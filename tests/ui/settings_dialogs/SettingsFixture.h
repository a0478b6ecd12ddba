#pragma once
// The main window offscreen, a link it believes open (frames stay in its command engine's queue),
// and the frames a system write of an item must be, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/UseLanguage.h"

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
    TakeQueued();
  }
  void TearDown() override {
    PumpMessages();
    window->m_bConnected = FALSE;
    window->DestroyWindow();
    UseLanguage(true);
    for (int& f : g_bLockSystem) f = 0;
  }

  void Connect() { window->m_bConnected = TRUE; }
  std::vector<std::vector<BYTE>> TakeQueued() {
    std::vector<std::vector<BYTE>> frames;
    CSingleLock lock(&g_csLink);
    CKTVCommand& command = window->m_Command;
    while (const CSendData* head = command.GetQueueHead()) {
      frames.push_back(head->GetFrame());
      command.RemoveQueueHead();
    }
    return frames;
  }
  // A write of system item `item` to device 1: sync, sender, command, device, slot, block type,
  // the item in the channel byte, item and link bytes 0, length, payload, check, end.
  static std::vector<BYTE> SystemWrite(BYTE item, std::vector<BYTE> payload) {
    std::vector<BYTE> f = {0x5a, 0x5a, 0x5a, 0xee, 0xa1, 0x01, 0x00, 0x05, item, 0x00, 0x00,
                           static_cast<BYTE>(payload.size())};
    // Byte by byte: GCC 12's optimiser misreads a range insert here as writing past the end.
    for (BYTE b : payload) f.push_back(b);
    BYTE check = 0;
    for (size_t i = 4; i < f.size(); ++i) check ^= f[i];
    f.push_back(check);
    f.push_back(0xaa);
    return f;
  }

  std::unique_ptr<CSabrelDlg> window;
  RecordingMessageSink sink;
};
