#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/devices/IcmpProbe.h"
#include "platform/devices/TcpClient.h"
#include "tests/support/ByteText.h"

namespace {

// A listening socket on 127.0.0.1 with an ephemeral port.
class Listener {
public:
  // sin_port stays zero from the value-initialization, so bind picks a free port, and getsockname
  // afterwards reads back which one.
  explicit Listener(int backlog = 4) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(m_fd, backlog);
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
  }
  ~Listener() {
    if (m_peer >= 0) ::close(m_peer);
    if (m_fd >= 0) ::close(m_fd);
  }
  int Port() const { return m_port; }
  // The client's Connect has already completed before this is called, so the connection is queued
  // and accept returns at once.
  void Accept() { m_peer = ::accept(m_fd, nullptr, nullptr); }
  // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE in the test process.
  void Send(const std::string& s) { ::send(m_peer, s.data(), s.size(), MSG_NOSIGNAL); }
  // Loops because recv may return fewer bytes than asked. It stops early on close or error (r <=
  // 0) and returns only what arrived, so a short read shows up as a hex mismatch in the test.
  std::string Receive(size_t n) {
    std::string got(n, '\0');
    size_t done = 0;
    while (done < n) {
      const ssize_t r = ::recv(m_peer, got.data() + done, n - done, 0);
      if (r <= 0) break;
      done += static_cast<size_t>(r);
    }
    return got.substr(0, done);
  }
  void ClosePeer() {
    ::close(m_peer);
    m_peer = -1;
  }
  void StopListening() {
    ::close(m_fd);
    m_fd = -1;
  }

private:
  int m_fd = -1;
  int m_peer = -1;
  int m_port = 0;
};

TEST(TcpClient, ExchangesBytesAndReportsTimeoutAndClose) {
  Listener server;
  TcpClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 1000));
  server.Accept();

  const std::string frame = HexToBytes("5a 5a 5a ee a2 01 00 05 03 00 00 08 00 00 00 00 00 00 00 00 a0 aa");
  ASSERT_TRUE(client.SendAll(reinterpret_cast<const BYTE*>(frame.data()), static_cast<int>(frame.size())));
  EXPECT_EQ(BytesToHex(server.Receive(frame.size())), BytesToHex(frame));

  BYTE buf[250];
  // Nothing has been sent yet, so a 20 ms receive must report a time-out rather than block or
  // report a close.
  EXPECT_EQ(client.Receive(buf, sizeof buf, 20), TcpClient::kReceiveTimedOut);
  server.Send("abc");
  EXPECT_EQ(client.Receive(buf, sizeof buf, 1000), 3);

  server.Send("stale");
  // The pause lets the five bytes reach the client's socket. DiscardPending then has something to
  // drop, and the following 20 ms time-out shows that it dropped all of it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(client.DiscardPending());
  EXPECT_EQ(client.Receive(buf, sizeof buf, 20), TcpClient::kReceiveTimedOut);

  server.ClosePeer();
  // Once the server closes its accepted socket, a receive reports an orderly close instead of
  // timing out.
  EXPECT_EQ(client.Receive(buf, sizeof buf, 1000), TcpClient::kReceiveClosed);
  // Sending on a connection the peer has closed fails instead of killing the process.
  bool sent = true;
  // Sends are repeated, up to 50 times 100 bytes, because a write right after the peer's close may
  // still be accepted locally; only a later one fails.
  for (int i = 0; i < 50 && sent; ++i) sent = client.SendAll(buf, 100);
  EXPECT_FALSE(sent);
}

// A listener that never accepts, with its queue full, drops further connection requests: a
// connect to it waits for its whole time-out unless its caller gives up.
TEST(TcpClient, AConnectThatHangsEndsWhenItsCallerGivesUp) {
  // A backlog of 0 keeps the accept queue as short as the kernel allows, so a few connections fill
  // it.
  Listener server(0);
  std::vector<std::unique_ptr<TcpClient>> queued;
  constexpr int kFillTimeoutMs = 2000, kMaxQueued = 8;
  // Connects until one fails within 2 s or eight succeed. Each successful client is kept alive so
  // that its connection stays in the queue.
  for (int i = 0; i < kMaxQueued; ++i) {
    auto client = std::make_unique<TcpClient>();
    if (!client->Connect("127.0.0.1", server.Port(), kFillTimeoutMs)) break;
    queued.push_back(std::move(client));
  }
  ASSERT_LT(queued.size(), size_t{kMaxQueued}) << "the queue never filled";
  TcpClient client;
  int asked = 0;
  // The callback is polled while the 60 s connect waits and returns true on its third call, so
  // Connect must give up then and report failure.
  EXPECT_FALSE(client.Connect("127.0.0.1", server.Port(), 60000, [&] { return ++asked == 3; }));
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(client.IsOpen());
}

TEST(TcpClient, RefusesHostNamesAndUnreachablePorts) {
  TcpClient client;
  EXPECT_FALSE(client.Connect("localhost", 8899, 200));
  EXPECT_FALSE(client.Connect("127.0.0.1", 0, 200));
  Listener server;
  const int port = server.Port();
  // Closing the listening socket leaves a port that was just in use but now has no listener, so
  // the connect meets a refusal.
  server.StopListening();
  EXPECT_FALSE(client.Connect("127.0.0.1", port, 500));
  EXPECT_FALSE(client.IsOpen());
}

TEST(IcmpProbe, EchoRequestHasTheExpectedBytesAndChecksum) {
  BYTE packet[44];
  // The expected header shows each of the three values stored low byte first: 0x1234 as 34 12, 2
  // as 02 00, 0x01020304 as 04 03 02 01.
  BuildEchoRequest(packet, 0x1234, 2, 0x01020304);
  EXPECT_EQ(BytesToHex(std::string(reinterpret_cast<char*>(packet), 12)), "08 00 67 95 34 12 02 00 04 03 02 01");
  // After the 12-byte header, the packet is filled with 'E' up to its 44 bytes.
  for (int i = 12; i < 44; ++i) EXPECT_EQ(packet[i], 'E');
  EXPECT_EQ(InternetChecksum(packet, 44), 0);  // a correct checksum sums to zero
}

TEST(IcmpProbe, ChecksumOfAnOddLength) {
  const BYTE data[] = {0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};  // RFC 1071 example
  EXPECT_EQ(InternetChecksum(data, 8), 0x0D22);  // 0x220D in network order
  const BYTE odd[] = {0x01};
  // An odd trailing byte still counts: the single byte 0x01 gives 0xFFFE, not the 0xFFFF of an
  // empty sum.
  EXPECT_EQ(InternetChecksum(odd, 1), 0xFFFE);
}

TEST(IcmpProbe, LoopbackAnswersOrThePermissionIsMissing) {
  IcmpProbeTiming fast;
  // Shortens the pause after a bad reply so the test stays fast.
  fast.badReplyPauseMs = 10;
  const int result = IcmpEchoProbe("127.0.0.1", fast);
  // Sending ICMP may need a permission the test process lacks, so a permission refusal passes as
  // well as any non-negative result.
  EXPECT_TRUE(result >= 0 || result == kProbeNoPermission) << result;
}

TEST(IcmpProbe, AnAddressWithNoHostGivesNoReply) {
  IcmpProbeTiming fast;
  fast.socketTimeoutMs = 20;
  fast.badReplyPauseMs = 5;
  const int result = IcmpEchoProbe("198.51.100.7", fast);  // TEST-NET-2: nobody answers
  // Besides no reply, the probe may fail for lack of permission or at sending when the address is
  // not routable.
  EXPECT_TRUE(result == kProbeNoReply || result == kProbeNoPermission || result == kProbeSendFailed) << result;
}

}  // namespace
