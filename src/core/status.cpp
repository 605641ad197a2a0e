// Placeholder until the status screen is written.
#include "core/status.h"

namespace lambert {

void ShowStatus(Game&) {}

}  // namespace lambert
