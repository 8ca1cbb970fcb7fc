#pragma once

namespace meshfold::platform {

// Handles every pending event of the application (clicks, ticks, repaints) and returns.
void processPendingEvents();

}  // namespace meshfold::platform
