#pragma once
// Serves a simulated processor over TCP on 127.0.0.1, one connection at a time, as the
// processor's network module does. A new connection replaces the old one.
#include <atomic>
#include <thread>

#include "sim/SimProcessor.h"

namespace sim {

class TcpServer {
public:
  // The serving thread's name, by which a benchmark tells the processor's CPU from the program's.
  static constexpr const char* kThreadName = "sim-tcp";

  explicit TcpServer(Processor& processor) : m_processor(processor) {}
  ~TcpServer() { Stop(); }

  // Listens on 127.0.0.1:port (0 picks a free port); false when that is impossible.
  bool Start(int port = 0);
  void Stop();
  int Port() const { return m_port; }
  int Connections() const { return m_connections; }
  // Drops the current connection now (the processor's module restarting).
  void DropConnection();

private:
  void Serve();
  // Sends the output to the client; false when the connection is to be dropped.
  bool Deliver(int client, const std::vector<Output>& out);
  // Sends a repeated output's bytes again at its pace until something else wants the thread.
  bool Repeat(int client, const Output& o);
  bool PauseFor(int ms);

  Processor& m_processor;
  void Wake();

  int m_listen = -1;
  int m_wake[2] = {-1, -1};  // a pipe: a byte wakes the serving thread for a stop or a drop
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_dropRequested{false};
  std::atomic<int> m_connections{0};
  std::thread m_thread;
};

}  // namespace sim
