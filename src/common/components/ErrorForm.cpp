/*
 * Fills and times a single toast, which announces its end before destroying itself.
 */
#include "common/components/ErrorForm.h"

#include "runtime/display/TextField.h"

namespace pelinor {

void ErrorForm::setPosition(double x, double y, const QString& text)
{
    removeFromParent();
    // An earlier timer would cut the new text short.
    cancelJobs();
    moveTo(x, y);
    child<TextField>("txt").setText(text);
    after(2000ms, [this] {
        dispatch(REMOVE_ERROR);
        destroy();
    });
}

} // namespace pelinor
