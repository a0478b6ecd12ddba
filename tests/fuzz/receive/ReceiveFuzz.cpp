// Feeds arbitrary bytes to both receive paths of the command engine: a link's frame assembly in
// pieces, with the link's time-out resetting a stuck buffer, and the device-ID port. Whatever
// arrives, nothing may be written out of bounds, and no window may be told a number outside the
// range it indexes with.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "link/KTVCommand.h"
#include "link/KTVSerialWnd.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"

namespace {

constexpr int kQueued = 4;

// The numbers each message may carry: the ranges the windows index with.
bool IsSound(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_BLOCK_RECEIVED:
    case WM_PROGRAM_NUMBER_RECEIVED:
      return wParam <= PROGRAM_SLOTS;
    case WM_STORED_PROGRAM_RECEIVED:
      return wParam >= 1 && wParam <= PROGRAM_SLOTS;
    case WM_EFFECT_RECEIVED:
      return wParam >= FIRST_GROUP_SLOT && wParam <= LAST_GROUP_SLOT;
    case WM_EFFECTS_RECEIVED:
      return wParam == LAST_GROUP_SLOT;
    case WM_SYSTEM_BLOCK_RECEIVED:
    case WM_DEVICE_STATUS_RECEIVED:
    case WM_ID_SEARCH_DONE:
      return wParam == 0;
    default:
      return false;
  }
}

class CheckingTarget : public CMessageTarget {
public:
  BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (lParam != 0 || !IsSound(message, wParam)) std::abort();
    return TRUE;
  }
};

// Hands the input out in pieces, as a port would.
class ScriptedPort : public CKTVSerialWnd {
public:
  ScriptedPort(const BYTE* data, size_t size, size_t piece) : m_data(data), m_size(size), m_piece(piece) {}
  BOOL Open(const CString&, CMessageTarget*) override { return m_open = true; }
  BOOL Close() override {
    m_open = false;
    return TRUE;
  }
  BOOL IsOpen() const override { return m_open; }
  BOOL Setup(int) override { return TRUE; }
  BOOL SetupHandshakingOff() override { return TRUE; }
  BOOL SetMask(DWORD) override { return TRUE; }
  BOOL Purge() override { return TRUE; }
  BOOL Write(const BYTE*, int, DWORD) override { return TRUE; }
  int Read(BYTE* data, int capacity, DWORD) override {
    const size_t n = std::min({m_piece, m_size - m_done, static_cast<size_t>(capacity)});
    std::memcpy(data, m_data + m_done, n);
    m_done += n;
    return static_cast<int>(n);
  }
  bool Done() const { return m_done >= m_size; }

private:
  const BYTE* m_data;
  size_t m_size;
  size_t m_piece;
  size_t m_done = 0;
  bool m_open = false;
};

void QueueRequests(CKTVCommand& engine) {
  const BYTE zeros[8] = {};
  for (int i = 0; i < kQueued; ++i)
    engine.QueueFrame(MakeDeviceFrame({CMD_READ, 1, 0, 5, 3, 0, 0}, zeros, 8));
}

void FeedLink(CKTVCommand& engine, const BYTE* data, size_t size, size_t piece) {
  InitLinkBuffers();
  g_nLinkType = LINK_USB;
  for (size_t at = 0; at < size; at += piece) {
    const int n = static_cast<int>(std::min(piece, size - at));
    if (!engine.FeedReceivedBytes(LINK_USB, data + at, n) &&
        engine.GetReceivedFrame()[LinkFrameBuffer::kErrorFlag])
      engine.ResetReceiveBuffer(LINK_USB, FALSE);  // what the link's time-out does
  }
  g_nLinkType = LINK_NONE;
}

void FeedIdPort(CKTVCommand& engine, const BYTE* data, size_t size, size_t piece, CheckingTarget& owner) {
  ScriptedPort port(data, size, piece);
  engine.SetSerialPort(&port);
  if (!engine.OpenSerialPort("fuzz", &owner)) std::abort();
  while (!port.Done()) engine.PollSerialReceive();
  engine.CloseSerialPort();
  engine.SetSerialPort(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = data[0] % 23 + 1;
  // One engine for every input: what an input leaves in the image or the system block is fair
  // ground for the next one, as it is on a long-running link.
  static CheckingTarget owner;
  static auto* engine = new CKTVCommand;
  engine->ClearQueue();
  engine->SetOwnerWnd(&owner);
  engine->SetNotifyWnd(&owner);
  QueueRequests(*engine);
  FeedLink(*engine, data, size, piece);
  if (engine->GetQueueCount() > kQueued) std::abort();
  engine->ClearQueue();
  QueueRequests(*engine);
  FeedIdPort(*engine, data, size, piece, owner);
  if (engine->GetQueueCount() > kQueued) std::abort();
  return 0;
}
