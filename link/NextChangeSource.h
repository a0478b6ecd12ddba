#pragma once
// The main window's entries the link workers call when their send queue is empty: they queue the
// frame of the next changed parameter, or else the meters request when the meters are due. They
// run on the worker thread while the worker holds g_csLink.
class NextChangeSource {
public:
  virtual ~NextChangeSource() = default;
  virtual void QueueNextChange() = 0;
  // Between two meter polls: the next changed parameter's frame, nothing when nothing changed.
  virtual void QueuePendingChange() = 0;
};
