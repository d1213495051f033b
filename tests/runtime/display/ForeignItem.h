// An item of a library built without type information, as the web engine's are: its table of
// virtual functions names no type, so the sanitizers' check of a call on it fails.
#pragma once

#include <QQuickItem>

namespace pelinor {

struct TakenInput {
    int presses = 0;
    int wheelTurns = 0;
};

// Fills `parent`, which owns it, takes what Qt gives it of the pointer and counts it. Any call on
// it from code with type information fails the check, so it is only ever made here.
void addForeignItem(QQuickItem& parent, TakenInput& taken);

} // namespace pelinor
