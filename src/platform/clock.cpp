/*
 * SystemClock's time, taken from std::time in whole seconds.
 */
#include "platform/clock.h"

#include <ctime>

namespace lambert {

int64_t SystemClock::NowSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace lambert
