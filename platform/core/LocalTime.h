#pragma once
// The wall-clock time in the user's time zone, for texts and names that say when something was made.
#include <ctime>

// Now, broken down in local time; safe on any thread.
std::tm LocalTimeNow();
