#pragma once
// Serves a simulated processor over a pseudo-terminal: the program opens SlavePath() as its
// serial port, the processor answers on the master side. Several processors may share the line,
// as on a bus: each hears every frame, and the one addressed answers.
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sim/SimProcessor.h"

namespace sim {

class PtyLink {
public:
  explicit PtyLink(Processor& processor) : m_processors{&processor} {}
  explicit PtyLink(std::vector<Processor*> processors) : m_processors(std::move(processors)) {}
  ~PtyLink() { Stop(); }

  bool Start();
  void Stop();
  const std::string& SlavePath() const { return m_slavePath; }

private:
  void Serve();
  // Waits ms before the next piece of output, or until the link stops.
  void PauseFor(int ms);
  // Writes a repeated output's bytes again at its pace until the program sends again.
  void Repeat(const Output& o);

  std::vector<Processor*> m_processors;
  int m_master = -1;
  int m_slave = -1;  // held open so the master never sees a hang-up between the program's opens
  std::string m_slavePath;
  int m_wake[2] = {-1, -1};  // a pipe: a byte wakes the serving thread to stop
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace sim
