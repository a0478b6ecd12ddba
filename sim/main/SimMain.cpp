// sabrel-sim: a simulated processor for trying the program without hardware.
//   sabrel-sim [--port N | --pty] [--id N] [--fault KIND[:COUNT[:PARAM[:SKIP]]]]...
//              [--ignore music-reads|music-writes]...
// It listens on 127.0.0.1, port N (0 picks a free one; the default is 8899), or with --pty answers
// on a pseudo-terminal whose path it prints, for the serial link. Each --fault spoils COUNT
// replies (default 1) after SKIP good ones, in the order given, so the program can be tried
// against a misbehaving processor. Each --ignore makes it a processor that does not know those
// requests and leaves them unanswered.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "sim/SimFaultOption.h"
#include "sim/SimPty.h"
#include "sim/SimTcpServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: sabrel-sim [--port N | --pty] [--id 1..250] [--fault KIND[:COUNT[:PARAM[:SKIP]]]]...\n"
               "                  [--ignore music-reads|music-writes]...\n"
               "  --pty: answer on a pseudo-terminal (its path is printed) instead of TCP\n"
               "  KIND: %s\n"
               "  COUNT replies are spoiled (default 1) after SKIP good ones (default 0);\n"
               "  PARAM: late = delay in ms, split = number of pieces, stream = ms between pieces\n"
               "  --ignore music-reads: leave the reads of the music inputs and the input route unanswered\n"
               "  --ignore music-writes: leave the writes of whole music blocks unanswered\n",
               sim::FaultKindNames());
  return 2;
}

struct Options {
  int port = 8899;
  bool pty = false;
  int id = 1;
  std::vector<sim::FaultOption> faults;
  sim::UnknownRequests unknown;
};

bool ParseIgnore(const char* what, sim::UnknownRequests& unknown) {
  if (std::strcmp(what, "music-reads") == 0) unknown.musicAndRouteReads = true;
  else if (std::strcmp(what, "music-writes") == 0) unknown.musicBlockWrites = true;
  else return false;
  return true;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const char* name = argv[i];
    if (std::strcmp(name, "--pty") == 0) {
      o.pty = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (std::strcmp(name, "--port") == 0) {
      o.port = std::atoi(value);
    } else if (std::strcmp(name, "--id") == 0) {
      o.id = std::atoi(value);
    } else if (std::strcmp(name, "--fault") == 0) {
      const std::optional<sim::FaultOption> fault = sim::ParseFaultOption(value);
      if (!fault) return std::nullopt;
      o.faults.push_back(*fault);
    } else if (std::strcmp(name, "--ignore") != 0 || !ParseIgnore(value, o.unknown)) {
      return std::nullopt;
    }
  }
  if (o.port < 0 || o.port > 65535 || o.id < 1 || o.id > 250) return std::nullopt;
  return o;
}
}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  sim::Processor processor(static_cast<BYTE>(options->id));
  for (const sim::FaultOption& f : options->faults) processor.InjectFault(f.fault, f.count, f.param, f.skip);
  processor.SetUnknownRequests(options->unknown);
  std::unique_ptr<sim::TcpServer> server;
  std::unique_ptr<sim::PtyLink> pty;
  if (options->pty) {
    pty = std::make_unique<sim::PtyLink>(processor);
    if (!pty->Start()) {
      std::fprintf(stderr, "sabrel-sim: cannot open a pseudo-terminal\n");
      return 1;
    }
    std::printf("sabrel-sim: device ID %d on the serial line %s\n", options->id, pty->SlavePath().c_str());
  } else {
    server = std::make_unique<sim::TcpServer>(processor);
    if (!server->Start(options->port)) {
      std::fprintf(stderr, "sabrel-sim: cannot listen on 127.0.0.1:%d\n", options->port);
      return 1;
    }
    std::printf("sabrel-sim: device ID %d listening on 127.0.0.1:%d\n", options->id, server->Port());
  }
  if (!options->faults.empty()) std::printf("sabrel-sim: %zu fault(s) armed\n", options->faults.size());
  if (options->unknown.musicAndRouteReads) std::printf("sabrel-sim: the music-input and route reads go unanswered\n");
  if (options->unknown.musicBlockWrites) std::printf("sabrel-sim: the music-block writes go unanswered\n");
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (server) server->Stop();
  if (pty) pty->Stop();
  return 0;
}
