#pragma once
// The two sounds a control may make: the system's simple beep and a WAVE resource played from
// memory without waiting. They go through a replaceable sink so tests can hear them.
#include "platform/core/Types.h"

class SoundSink {
public:
  virtual ~SoundSink() = default;
  virtual void Beep() = 0;
  virtual void PlayWave(const char* resourceName) = 0;
};

// Installs a sink (nullptr restores the default one); returns the previous one.
SoundSink* SetSoundSink(SoundSink* sink);

BOOL MessageBeep(UINT type);
BOOL PlayWaveResource(const char* resourceName);
