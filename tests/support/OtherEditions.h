// Opens the components that no screen of this edition opens, as another edition's screens would.
#pragma once

#include "support/App.h"

namespace pelinor::harness {

// Course 22 of group 8, whose file list is the endpoint "files", on the course-group screen.
void openStartPanel(App& app);
// Over an episode's running movie, with the stage's guide on.
void openCueEditor(App& app);
// With a service that offers notices.
void openNoticeBoard(App& app);

} // namespace pelinor::harness
