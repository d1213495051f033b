/*
 * Runs the reset as a chain: the service's answer leads to removeData, and the finished removal to
 * restart; a refusal shows its message and ends the chain with the device's data kept.
 */
#include "content/StudyReset.h"

#include "common/Screen.h"
#include "utils/FileUtil.h"

namespace pelinor {

void StudyReset::start()
{
    xmlLoader().onSend(Data::ACT_RESET);
    xmlLoader().await(*this, Data::ACT_RESET, [this](const Xml& reply) {
        if (const auto refusal = refusalIn(reply))
            popups().addMessage(*refusal);
        else
            removeData();
    });
}

void StudyReset::removeData()
{
    FileUtil& storage = create<FileUtil>(); // The screens drop the shared one as they close.
    listen(storage, FileUtil::REMOVE_COMPLETE, [this] { restart(); });
    storage.removeFile({});
}

void StudyReset::restart()
{
    // From here on restart uses no member, as the object is on its way out.
    destroy();
    Data& state = data();
    state.logInfoXML = state.commonData = state.selectCourse = state.selectWordInfo =
        state.selectDayInfo = {};
    PopupContainer::destroyInstance();
    sound().stopBgm();
    screens().addContent(Data::CONTENT_LOADING);
}

} // namespace pelinor
