// The dialog layer. Raise a dialog, then listen on the layer for its answer: the layer goes when
// the dialog closes, and a dialog that replaces another drops its listeners, so that a listener
// never hears a later dialog.
#pragma once

#include "common/Data.h"
#include "popup/MessagePopup.h"

namespace pelinor {

class PopupContainer : public Clip, public DialogEvents, public Singleton<PopupContainer> {
public:
    static constexpr Id POPUP_UPDATE{"POPUP_UPDATE"};
    static constexpr Id POPUP_NETWORK{"POPUP_NETWORK"};
    static constexpr Id POPUP_LOGOUT{"POPUP_LOGOUT"};
    static constexpr Id POPUP_STREAM_NOT_FOUND{"POPUP_STREAM_NOT_FOUND"};
    static constexpr Id POPUP_SELECT_COURSE{"POPUP_SELECT_COURSE"};
    static constexpr Id POPUP_RESET{"POPUP_RESET"};
    static constexpr Id POPUP_JOIN_COMPLETE{"POPUP_JOIN_COMPLETE"};
    static constexpr Id POPUP_MESSAGE{"POPUP_MESSAGE"};
    static constexpr Id POPUP_BOSSGAME{"POPUP_BOSSGAME"};
    // No screen of this edition raises these.
    static constexpr Id POPUP_ALERT{"POPUP_ALERT"};
    static constexpr Id POPUP_RESET_B2B{"POPUP_RESET_B2B"};
    static constexpr Id POPUP_SELECT_MENTOR{"POPUP_SELECT_MENTOR"};
    static constexpr Id POPUP_NOTICE{"POPUP_NOTICE"};
    static constexpr Id POPUP_FILEMANAGER{"POPUP_FILEMANAGER"};
    static constexpr Id POPUP_LEVELUP{"POPUP_LEVELUP"};

    PopupContainer() : Clip("PopupContainer") {}

    // Also hides the busy indicator. Only the mentor confirmation reads the record.
    void addPopup(Id id, const Xml& record = {});
    void setPopup(double x, double y, Id id);
    // The layer closes before it reports, so a listener may raise the next dialog.
    void addMessage(const QString& text, const MessageOptions& options = {});
    void addBossPopup();
    // An open dialog is put aside until this one is closed. Reports nothing.
    void addLevelUP(const QString& badgePath, const QString& level);
    // Takes the dialog away and leaves the layer open.
    void removePopup();

private:
    using Route = void (*)(PopupContainer& layer);

    void onDestroy() override;
    void makeRoom();
    void show(Id id, Dialog& dialog, Route onConfirm, Route onClose);

    Ref<Dialog> dialog_;
};

inline PopupContainer& popups()
{
    return PopupContainer::getInstance();
}

} // namespace pelinor
