/*
 * Drains Qt's event queue without WaitForMoreEvents, so an empty queue does not block.
 */
#include "platform/event_queue.h"

#include <QCoreApplication>

namespace meshfold::platform {

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace meshfold::platform
