/*
 * Resets the selection in Data before opening the screen, which reads it while it is being set up.
 */
#include "myWord/MyWordSelection.h"

#include "common/Screen.h"

namespace pelinor {

void openMyWordsAfresh()
{
    data().myWordListType = "1";
    data().wordType = data().myWordType = data().myWordOrder = 0;
    screens().addContent(Data::CONTENT_MY_WORD);
}

} // namespace pelinor
