// sabrel-sim: a simulated processor on 127.0.0.1 for trying the program without hardware.
//   sabrel-sim [--port N] [--id N]     (port 0 picks a free one; the default is 8899)
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "sim/SimTcpServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  int port = 8899;
  int id = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--id") == 0) id = std::atoi(argv[i + 1]);
  }
  if (port < 0 || port > 65535 || id < 1 || id > 250 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: sabrel-sim [--port N] [--id 1..250]\n");
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  sim::Processor processor(static_cast<BYTE>(id));
  for (int slot = 0; slot <= sim::kPrograms; ++slot) processor.FillProgram(slot, static_cast<BYTE>(slot));
  for (int group = 1; group <= sim::kGroups; ++group) processor.FillGroup(group, static_cast<BYTE>(100 + group));
  sim::TcpServer server(processor);
  if (!server.Start(port)) {
    std::fprintf(stderr, "sabrel-sim: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("sabrel-sim: device ID %d listening on 127.0.0.1:%d\n", id, server.Port());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
