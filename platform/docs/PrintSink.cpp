/*
 * Keeps the installed sink in an atomic pointer that starts at a file-level Qt sink, and keeps the
 * shared settings in a function-local static.
 */
#include "platform/docs/PrintSink.h"

#include <atomic>

#include "platform/docs/QtPrintSink.h"

namespace {

QtPrintSink g_qtPrintSink;
std::atomic<PrintSink*> g_printSink{&g_qtPrintSink};

}  // namespace

// Passing nullptr falls back to the Qt sink, so GetPrintSink never returns nullptr.
PrintSink* SetPrintSink(PrintSink* sink) { return g_printSink.exchange(sink ? sink : &g_qtPrintSink); }

PrintSink* GetPrintSink() { return g_printSink.load(); }

PrintSettings& CurrentPrintSettings() {
  static PrintSettings settings;
  return settings;
}
