#pragma once
// The main window's entry the link workers call when their send queue is empty: it queues the
// frame of the next changed parameter, or the meters request when nothing changed. It runs on the
// worker thread while the worker holds g_csLink.
class NextChangeSource {
public:
  virtual ~NextChangeSource() = default;
  virtual void QueueNextChange() = 0;
};
