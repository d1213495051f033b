/*
 * Loads up to two mentors and their portraits, one after another, and reveals the screen once the
 * last portrait is in place. A tap stores the mentor in the shared data and asks for confirmation;
 * confirming reports the choice to the server, and a PASS answer opens the next screen.
 */
#include "selectMentor/SelectMentor.h"

#include "common/components/TopComponent.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Http.h"

namespace pelinor {
namespace {

constexpr std::array kButtons{"selectBtn0", "selectBtn1"};
constexpr QSize kPortraitSize(530, 400);

} // namespace

SelectMentor::SelectMentor() : PageSprite("SelectMentor")
{
    add<TopComponent>();
}

void SelectMentor::setPosition(double x, double y, Id id)
{
    // The indicator stays until show() removes it, which also makes the screen visible.
    busy().addLoading();
    setVisible(false);
    PageSprite::setPosition(x, y, id);
}

void SelectMentor::onLoadComplete(const Xml& reply)
{
    mentors_ = reply.children("mentor");
    // Drops mentors beyond the two buttons, so that kButtons[index] stays in range in show(). A
    // shorter list is left as it is.
    mentors_.resize(std::min(mentors_.size(), kButtons.size()));
    loadPortrait(0);
}

// Runs again from the picture's own callback, which keeps the portraits in order. A failed picture
// gets a plain block and the chain goes on; an empty list goes straight to show().
void SelectMentor::loadPortrait(size_t index)
{
    if (index == mentors_.size())
        return show();
    const QString address = mentors_[index]["selectImage"].text().trimmed();
    const QSize largest = stage().largestPixels(kPortraitSize);
    http().getPicture(*this, address, largest, [this, index](const QImage& image) {
        Bitmap& portrait =
            image.isNull() ? add<Bitmap>(kPortraitSize, QColor(0xDDDD00)) : add<Bitmap>(image);
        // Only ever shrinks: a portrait within 530 by 400 keeps its size.
        if (portrait.width() > kPortraitSize.width() || portrait.height() > kPortraitSize.height())
            KovUtil::resizeRect(portrait, kPortraitSize);
        portrait.setName("portrait");
        portrait.moveTo(30 + 560 * int(index), 120);
        loadPortrait(index + 1);
    });
}

void SelectMentor::show()
{
    busy().removeLoading();
    setVisible(true);
    for (size_t index = 0; index < mentors_.size(); ++index) {
        KovBtn& button = child<KovBtn>(kButtons[index]);
        button.setVisible(true);
        button.child<TextField>("nameTxt").setText(mentors_[index]["mentorName"].text());
        button.onClick([this, index] { choose(mentors_[index]); });
    }
}

void SelectMentor::choose(const Xml& mentor)
{
    // report() is handed no mentor, so the choice is kept in the shared data from here on.
    data().mentorIdx = mentor["vmIdx"].text();
    data().mentorName = mentor["mentorName"].text();
    Xml record = Xml::withRoot("mentor");
    record.set("name", data().mentorName);
    popups().addPopup(PopupContainer::POPUP_SELECT_MENTOR, record);
    listen(popups(), PopupContainer::POPUP_EVENT_CONFIRM, [this] { report(); });
}

void SelectMentor::report()
{
    xmlLoader().onSend(Data::ACT_MENTOR_SETUP);
    xmlLoader().await(*this, Data::ACT_MENTOR_SETUP, [](const Xml& answer) {
        if (answer["returnStatus"] != "PASS")
            return;
        // A learner who came from the management screen returns there; from elsewhere the course
        // list follows.
        screens().addContent(data().prevContent == Data::CONTENT_MANAGEMENT
                                 ? Data::CONTENT_MANAGEMENT
                                 : Data::CONTENT_SELECT_COURSE);
    });
}

} // namespace pelinor
