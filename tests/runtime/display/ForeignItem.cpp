/*
 * Adds an item that accepts the left presses and wheel turns it is given and counts them in the
 * caller's struct.
 */
#include "ForeignItem.h"

namespace pelinor {
namespace {

class ForeignItem : public QQuickItem {
public:
    ForeignItem(QQuickItem& parent, TakenInput& taken) : taken_(taken)
    {
        // The QObject parent owns and deletes the item; the parent item places it in the scene.
        // Each is set separately.
        setParent(&parent);
        setParentItem(&parent);
        setSize(parent.size());
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++taken_.presses;
        event->accept();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        ++taken_.wheelTurns;
        event->accept();
    }

private:
    TakenInput& taken_;
};

} // namespace

void addForeignItem(QQuickItem& parent, TakenInput& taken)
{
    new ForeignItem(parent, taken);
}

} // namespace pelinor
