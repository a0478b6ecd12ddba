/*
 * Breaks the current time into local calendar fields with the reentrant localtime_r.
 */
#include "platform/core/LocalTime.h"

#include <time.h>

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
