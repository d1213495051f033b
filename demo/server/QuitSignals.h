// Turns SIGTERM and SIGINT into an orderly end of the event loop.
#pragma once

namespace pelinor::service {

void quitOnSignals();

} // namespace pelinor::service
