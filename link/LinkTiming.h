#pragma once
// Every wait, pause and time-out of the link layer, with the values the device expects as
// defaults. Tests shrink them; nothing else should hard-code a duration.
#include "platform/core/Types.h"

struct LinkTiming {
  // The command engine's own 9600-baud port, used by the device-ID search.
  DWORD idPortWriteTimeoutMs = 150;
  DWORD idPortReadTimeoutMs = 80;

  // Every transport.
  int emptyQueuePauseMs = 50;    // the queue stayed empty after asking for the next change
  int bulkModePauseMs = 4000;    // after writing a bulk-mode frame (system item 54)
  int eventResetPauseMs = 50;    // between the event resets of opening and closing a link
  // An idle link polls the meters at most once in this time, so that a fast link does not spend a
  // core on each side asking; a frame queued meanwhile goes out at once, on every link, and so do
  // the edits the main window announces.
  int idlePollIntervalMs = 50;
  int shutdownCheckMs = 50;      // how often a blocked wait looks whether the link is closing
  int resentReplyGraceMs = 50;   // after the reply to a resent frame: room for its twin to arrive
  // After an added frame was dropped at its deadline: room for its answer to arrive late and be
  // thrown away before the next frame goes out (an acknowledgement carries no address and would
  // pass for the next frame's). Never shorter than resentReplyGraceMs.
  int droppedReplyGraceMs = 250;
  // What replies announce reaches the window with the first frame written this long after the
  // first of it (and whenever the link stops writing): a fast link wakes the window once in this
  // time, not once per reply, which would slow the exchanges it interleaves with.
  int announcementBatchMs = 20;

  // Serial link: the worker's wait, chosen by the state of the exchange.
  int serialIdleWaitMs = 2000;            // no progress mark, no reply being received
  int serialReceivingWaitMs = 500;        // no progress mark, a reply being received
  int serialProgressWaitMs = 1000;        // progress mark, no reply awaited or one being received
  int serialProgressReplyWaitMs = 3000;   // progress mark, reply awaited and not begun
  int serialReceivePauseMs = 100;         // after reading what arrived
  int serialWriteTimeoutMs = 3000;
  int serialEmptyCheckLimit = 20;         // receive checks that found nothing before a resend

  // USB link.
  int usbWaitMs = 2000;       // no event and no report: the frame is written again
  int usbPassPauseMs = 30;    // after every event handled

  // Network link.
  int netWaitMs = 1000;
  int netReceiveTimeoutMs = 3000;
  int netConnectTimeoutMs = 3000;
  int probeTries = 4;
  int probeTimeoutMs = 100;
  int probeBadReplyPauseMs = 300;
};

static_assert(LinkTiming{}.droppedReplyGraceMs >= LinkTiming{}.resentReplyGraceMs,
              "a dropped frame's late answer gets at least the grace of a resent frame's twin");
