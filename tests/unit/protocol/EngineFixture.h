#pragma once
// A command engine with a fresh set of link buffers, an owner and a notify window that record
// what the engine posts, and the USB link open.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"
#include "tests/support/ByteText.h"

struct Posted {
  UINT message;
  WPARAM wParam;
  friend bool operator==(const Posted&, const Posted&) = default;
  friend void PrintTo(const Posted& p, std::ostream* os) {
    *os << "WM_USER+" << (p.message - WM_USER) << "(" << p.wParam << ")";
  }
};

class MessageRecorder : public CMessageTarget {
public:
  BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    std::lock_guard lock(m_mutex);
    m_posted.push_back({message, wParam});
    EXPECT_EQ(lParam, 0);
    return TRUE;
  }
  std::vector<Posted> Messages() const {
    std::lock_guard lock(m_mutex);
    return m_posted;
  }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_posted.clear();
  }

private:
  mutable std::mutex m_mutex;
  std::vector<Posted> m_posted;
};

inline std::vector<BYTE> Bytes(const std::string& hex) {
  const std::string raw = HexToBytes(hex);
  return std::vector<BYTE>(raw.begin(), raw.end());
}

inline std::string Hex(const BYTE* bytes, int count) {
  return BytesToHex(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
}

inline std::string Hex(const DeviceFrame& frame) { return Hex(frame.data(), static_cast<int>(frame.size())); }

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitLinkBuffers();
    g_nLinkType = LINK_USB;
    engine = std::make_unique<CKTVCommand>();
    engine->SetOwnerWnd(&owner);
  }
  void TearDown() override { g_nLinkType = LINK_NONE; }

  BOOL Feed(const std::string& hex, int link = LINK_USB) {
    const std::vector<BYTE> bytes = Bytes(hex);
    return engine->FeedReceivedBytes(link, bytes.data(), static_cast<int>(bytes.size()));
  }
  BOOL Feed(const std::vector<BYTE>& bytes, int link = LINK_USB) {
    return engine->FeedReceivedBytes(link, bytes.data(), static_cast<int>(bytes.size()));
  }
  // Queues n writes, which acknowledgements answer, each with its own slot byte so they can be
  // told apart.
  void QueueRequests(int n) {
    for (int i = 0; i < n; ++i) {
      FrameAddress address{CMD_WRITE, 1, static_cast<BYTE>(i), BLOCK_OUTPUT, 2, 9, 0};
      const BYTE zeros[8] = {};
      engine->QueueFrame(MakeDeviceFrame(address, zeros, 8));
    }
  }
  // Queues the request that a data or lock reply answers: a data reply carries the address of its
  // read back, a lock reply the record of its lock read.
  void QueueRequestFor(const std::vector<BYTE>& reply) {
    const BYTE command = reply[FRAME_POS_COMMAND] == CMD_LOCK_READ ? CMD_LOCK_READ : CMD_READ;
    FrameAddress address{command, 1, reply[FRAME_POS_SLOT], reply[FRAME_POS_TYPE], reply[FRAME_POS_CHANNEL],
                         reply[FRAME_POS_ITEM], 0};
    const BYTE zeros[8] = {};
    engine->QueueFrame(MakeDeviceFrame(address, zeros, 8));
  }
  int HeadSlot() { return engine->GetQueueHead()->GetBytes()[FRAME_POS_SLOT]; }
  std::string ImageHex(int offset, int count) { return Hex(engine->GetDeviceImage() + offset, count); }
  std::vector<Posted> Posts() { return owner.Messages(); }

  MessageRecorder owner;
  MessageRecorder notify;
  std::unique_ptr<CKTVCommand> engine;
};

// A reply frame from the processor.
inline std::vector<BYTE> Reply(BYTE command, int slot, int type, int channel, int item,
                               const std::vector<BYTE>& payload) {
  FrameAddress address{command, 1, static_cast<BYTE>(slot), static_cast<BYTE>(type),
                       static_cast<BYTE>(channel), static_cast<BYTE>(item), 0};
  DeviceFrame frame = MakeDeviceFrame(address, payload.data(), static_cast<int>(payload.size()));
  frame[FRAME_POS_SENDER] = 0xEE;
  return frame;
}

// n bytes counting up from first.
inline std::vector<BYTE> Counting(int n, int first = 1) {
  std::vector<BYTE> bytes(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) bytes[static_cast<size_t>(i)] = static_cast<BYTE>(first + i);
  return bytes;
}
