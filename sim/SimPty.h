#pragma once
// Serves a simulated processor over a pseudo-terminal: the program opens SlavePath() as its
// serial port, the processor answers on the master side.
#include <atomic>
#include <string>
#include <thread>

#include "sim/SimProcessor.h"

namespace sim {

class PtyLink {
public:
  explicit PtyLink(Processor& processor) : m_processor(processor) {}
  ~PtyLink() { Stop(); }

  bool Start();
  void Stop();
  const std::string& SlavePath() const { return m_slavePath; }

private:
  void Serve();

  Processor& m_processor;
  int m_master = -1;
  int m_slave = -1;  // held open so the master never sees a hang-up between the program's opens
  std::string m_slavePath;
  int m_wake[2] = {-1, -1};  // a pipe: a byte wakes the serving thread to stop
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace sim
