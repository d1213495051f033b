// Gives back to the system the memory that the app has finished with.
#pragma once

#include <QTimer>

class QQuickWindow;

namespace pelinor {

class MemorySweeper {
public:
    // It begins after the window's first picture, because it would slow the launch down.
    explicit MemorySweeper(QQuickWindow& window);

private:
    void onFrame();

    QTimer stillness_;
    bool isClosingFrame_ = false;
};

} // namespace pelinor
