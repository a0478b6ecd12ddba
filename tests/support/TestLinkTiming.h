#pragma once
// The link's waits for tests. The device's pacing (LinkTiming's defaults) makes a read of all
// programs take minutes; tests that are not about that pacing run on these shortened waits, which
// keep every time-out well above what the simulated processor needs to answer.
#include "link/LinkTiming.h"

// Timings short enough for tests, long enough that the simulator always answers in time: the
// transports driven on their own, where a test waits on one exchange at a time.
constexpr LinkTiming FastTiming() {
  LinkTiming t;
  t.emptyQueuePauseMs = 5;
  t.bulkModePauseMs = 300;
  t.eventResetPauseMs = 0;
  t.idlePollIntervalMs = 10;
  t.shutdownCheckMs = 10;
  t.resentReplyGraceMs = 50;
  t.serialIdleWaitMs = 300;
  t.serialReceivingWaitMs = 150;
  t.serialProgressWaitMs = 300;
  t.serialProgressReplyWaitMs = 300;
  t.serialReceivePauseMs = 5;
  t.serialWriteTimeoutMs = 500;
  t.usbWaitMs = 300;
  t.usbPassPauseMs = 2;
  t.netWaitMs = 100;
  t.netReceiveTimeoutMs = 300;
  t.netConnectTimeoutMs = 500;
  t.probeTries = 4;
  t.probeTimeoutMs = 50;
  t.probeBadReplyPauseMs = 5;
  return t;
}

// The whole window on a link: the pauses between exchanges as short as the transports' own tests
// take them, and the time-outs a reply is waited for half the device's, so that a fault still
// takes the path it is meant to on a loaded machine (a late reply within the wait arrives long
// before the time-out, a silence ends in the link error after the resends) in a fraction of the
// device's time.
constexpr LinkTiming WindowTestTiming() {
  LinkTiming t;
  t.emptyQueuePauseMs = 5;
  t.bulkModePauseMs = 50;   // the simulated processor switches programs at once
  t.eventResetPauseMs = 0;
  t.idlePollIntervalMs = 20;
  t.shutdownCheckMs = 10;
  t.serialIdleWaitMs = 1000;
  t.serialReceivingWaitMs = 250;
  t.serialProgressWaitMs = 500;
  t.serialProgressReplyWaitMs = 1500;
  t.serialReceivePauseMs = 5;
  t.serialWriteTimeoutMs = 1500;
  t.usbWaitMs = 1000;
  t.usbPassPauseMs = 2;
  t.netWaitMs = 500;
  t.netReceiveTimeoutMs = 1500;
  return t;
}

// A reply late "within the wait" under WindowTestTiming: at most a quarter of the shortest
// time-out a reply is waited for, which leaves the rest for a loaded machine, yet longer than any
// pause the link makes between exchanges.
constexpr int kLateWithinTheWaitMs = 250;
static_assert(kLateWithinTheWaitMs * 4 <= WindowTestTiming().serialIdleWaitMs &&
                  kLateWithinTheWaitMs * 4 <= WindowTestTiming().usbWaitMs &&
                  kLateWithinTheWaitMs * 4 <= WindowTestTiming().netReceiveTimeoutMs,
              "a late reply must come well within every link's wait");
