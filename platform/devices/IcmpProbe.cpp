/*
 * Pings an IPv4 address over a raw ICMP socket. Each try builds a request with BuildEchoRequest,
 * whose InternetChecksum covers the whole 44-byte packet, then sends it. It then reads packets
 * until DecodeReply finds an echo reply with our identifier, whose echoed timestamp gives the
 * round trip. The Socket wrapper closes the descriptor on every return path.
 */
#include "platform/devices/IcmpProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kEchoRequestSize = 44;
constexpr int kBufferSize = 1024;
constexpr BYTE kEchoRequest = 8;
constexpr BYTE kEchoReply = 0;
constexpr BYTE kDataFill = 'E';

// Milliseconds of the steady clock cut to 32 bits. The difference of two readings stays right
// across the wrap, because DWORD subtraction is modular.
DWORD TickCount() {
  using namespace std::chrono;
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class Socket {
public:
  explicit Socket(int fd) : m_fd(fd) {}
  ~Socket() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int fd() const { return m_fd; }

private:
  int m_fd;
};

bool SetTimeouts(int fd, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  return ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0 &&
         ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0;
}

bool IsTimeout() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// The echo time of a reply to us, or -1 when the bytes are not one.
int DecodeReply(const BYTE* reply, int length, WORD identifier) {
  if (length < 1) return -1;
  // A raw socket delivers the IP header too. Its length is the low nibble times 4, so 0x45 gives
  // 20 and the ICMP header starts at byte 20.
  const int ipHeader = (reply[0] & 0x0F) * 4;
  if (length < ipHeader + 8) return -1;
  const BYTE* icmp = reply + ipHeader;
  WORD id = 0;
  std::memcpy(&id, icmp + 4, 2);
  if (icmp[0] != kEchoReply || id != identifier) return -1;
  // The timestamp is read back from offset 8, so the reply needs 4 bytes past the 8-byte ICMP
  // header.
  if (length < ipHeader + 12) return -1;
  DWORD sent = 0;
  std::memcpy(&sent, icmp + 8, 4);
  return static_cast<int>(TickCount() - sent);
}

}  // namespace

WORD InternetChecksum(const BYTE* data, int length) {
  DWORD sum = 0;
  int i = 0;
  // Sums 16-bit words with the first byte low, then folds the carries back in: 0x12345 becomes
  // 0x2345 + 1 = 0x2346. An odd last byte is added as a low byte.
  for (; i + 1 < length; i += 2) sum += static_cast<DWORD>(data[i] | (data[i + 1] << 8));
  if (i < length) sum += data[i];
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<WORD>(~sum);
}

void BuildEchoRequest(BYTE* packet, WORD identifier, WORD sequence, DWORD timestamp) {
  // The packet is zeroed first, so the checksum field is 0 while the sum is taken; the sum is
  // written last.
  std::memset(packet, 0, kEchoRequestSize);
  packet[0] = kEchoRequest;
  std::memcpy(packet + 4, &identifier, 2);
  std::memcpy(packet + 6, &sequence, 2);
  std::memcpy(packet + 8, &timestamp, 4);
  std::memset(packet + 12, kDataFill, kEchoRequestSize - 12);
  const WORD sum = InternetChecksum(packet, kEchoRequestSize);
  std::memcpy(packet + 2, &sum, 2);
}

int IcmpEchoProbe(const std::string& address, const IcmpProbeTiming& timing) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return kProbeSendFailed;

  Socket sock(::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP));
  if (sock.fd() < 0) return (errno == EPERM || errno == EACCES) ? kProbeNoPermission : kProbeNoSocket;
  if (!SetTimeouts(sock.fd(), timing.socketTimeoutMs)) return kProbeSetupFailed;

  std::vector<BYTE> request(kBufferSize, 0), reply(kBufferSize, 0);
  const WORD identifier = static_cast<WORD>(::getpid() & 0xFFFF);
  for (int attempt = 0; attempt < timing.tries; ++attempt) {
    if (timing.abandoned && timing.abandoned()) break;
    BuildEchoRequest(request.data(), identifier, static_cast<WORD>(attempt), TickCount());
    if (::sendto(sock.fd(), request.data(), kEchoRequestSize, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
      // A send that timed out uses up this try, and the loop goes on to the next.
      if (IsTimeout()) continue;
      return kProbeSendFailed;
    }
    // A raw socket sees every ICMP packet of the machine (on loopback our own request first):
    // packets that are not the answer to us are passed over until the try's time runs out.
    bool foreign = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timing.socketTimeoutMs);
    while (std::chrono::steady_clock::now() < until) {
      const ssize_t n = ::recv(sock.fd(), reply.data(), kBufferSize, 0);
      if (n < 0) {
        // Through SO_RCVTIMEO a silent socket ends the try after socketTimeoutMs. Packets that
        // keep arriving are read until the deadline.
        if (IsTimeout()) break;
        return kProbeReceiveFailed;
      }
      const int echoTime = DecodeReply(reply.data(), static_cast<int>(n), identifier);
      if (echoTime >= 0) return echoTime;
      foreign = true;
    }
    // The pause comes only after a try that saw packets other than our reply.
    if (foreign) std::this_thread::sleep_for(std::chrono::milliseconds(timing.badReplyPauseMs));
  }
  return kProbeNoReply;
}
