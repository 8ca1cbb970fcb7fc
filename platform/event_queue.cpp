// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_queue.h"

#include <QCoreApplication>

namespace meshfold::platform {

// Handlers run inside this call, so they can re-enter the caller's code.
void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace meshfold::platform
