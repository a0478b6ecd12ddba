#include "platform/ui/Sound.h"

#include <QApplication>

namespace {

// The program's one WAVE resource is a header without samples: playing it is silence, so the
// default sink only beeps.
class QtSoundSink : public SoundSink {
public:
  void Beep() override {
    if (QApplication::instance()) QApplication::beep();
  }
  void PlayWave(const char*) override {}
};

QtSoundSink g_defaultSink;
SoundSink* g_sink = &g_defaultSink;

}  // namespace

SoundSink* SetSoundSink(SoundSink* sink) {
  SoundSink* previous = g_sink;
  g_sink = sink ? sink : &g_defaultSink;
  return previous;
}

BOOL MessageBeep(UINT) {
  g_sink->Beep();
  return TRUE;
}

BOOL PlayWaveResource(const char* resourceName) {
  g_sink->PlayWave(resourceName);
  return TRUE;
}
