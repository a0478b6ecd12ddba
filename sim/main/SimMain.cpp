// sabrel-sim: a simulated processor on 127.0.0.1 for trying the program without hardware.
//   sabrel-sim [--port N] [--id N] [--fault KIND[:COUNT[:PARAM[:SKIP]]]]...
// Port 0 picks a free one; the default is 8899. Each --fault spoils COUNT replies (default 1) after
// SKIP good ones, in the order given, so the program can be tried against a misbehaving processor.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "sim/SimFaultOption.h"
#include "sim/SimTcpServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: sabrel-sim [--port N] [--id 1..250] [--fault KIND[:COUNT[:PARAM[:SKIP]]]]...\n"
               "  KIND: %s\n"
               "  COUNT replies are spoiled (default 1) after SKIP good ones (default 0);\n"
               "  PARAM: late = delay in ms, split = number of pieces, stream = ms between pieces\n",
               sim::FaultKindNames());
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 8899;
  int id = 1;
  std::vector<sim::FaultOption> faults;
  if (argc % 2 == 0) return Usage();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--port") == 0) {
      port = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--id") == 0) {
      id = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--fault") == 0) {
      const std::optional<sim::FaultOption> fault = sim::ParseFaultOption(argv[i + 1]);
      if (!fault) return Usage();
      faults.push_back(*fault);
    } else {
      return Usage();
    }
  }
  if (port < 0 || port > 65535 || id < 1 || id > 250) return Usage();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  sim::Processor processor(static_cast<BYTE>(id));
  for (const sim::FaultOption& f : faults) processor.InjectFault(f.fault, f.count, f.param, f.skip);
  sim::TcpServer server(processor);
  if (!server.Start(port)) {
    std::fprintf(stderr, "sabrel-sim: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("sabrel-sim: device ID %d listening on 127.0.0.1:%d\n", id, server.Port());
  if (!faults.empty()) std::printf("sabrel-sim: %zu fault(s) armed\n", faults.size());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
