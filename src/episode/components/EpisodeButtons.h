// The buttons that every stage of an episode has. Each function wires a child of `stage`.
#pragma once

#include "runtime/display/Node.h"

namespace pelinor {

// "scrapBtn", which shows and toggles `isScraped` of Data.
void wireScrapButton(Node& stage);
// "skipBtn".
void wireSkipButton(Node& stage);
// Those two and "backBtn".
void wireEpisodeButtons(Node& stage);

} // namespace pelinor
