#include "utils/XMLLoader.h"

#include "content/Loading.h"
#include "popup/PopupContainer.h"
#include "runtime/device/Files.h"
#include "runtime/net/Http.h"
#include "utils/FileUtil.h"

namespace pelinor {
namespace {

std::string_view identityOf(Id id)
{
    return {id.data(), size_t(id.size())};
}

} // namespace

void XMLLoader::onLoad(Id id)
{
    reading_.cancel();
    read_.reset();
    if (id == Data::CONTENT_LOGIN_INFO)
        readLoginInfo();
    else
        start(id.isEmpty() ? data().currentContent : id, page_);
}

void XMLLoader::onSend(Id id)
{
    start(id, action_);
}

// A listener may ask for something else instead, so nothing is sent until all have been heard.
void XMLLoader::retry()
{
    if (hasBadEndpoint_)
        return reloadEndpoints();
    isHoldingBack_ = true;
    onLoad();
    dispatch(RETRY);
    isHoldingBack_ = false;
    sendNext();
}

// With the same table the retry could never succeed, and the learner would be stuck.
void XMLLoader::reloadEndpoints()
{
    load(*this, Data::CONTENT_LOADING, [this](const Xml& table) {
        data().xmlURL = table;
        hasBadEndpoint_ = false;
        retry();
    });
}

Handle XMLLoader::await(Object& owner, Id id, OnReply onReply)
{
    const bool isAction = id.startsWith(Id("ACT_")) && id != Data::ACT_VOCA_BOX;
    const auto wait = std::make_shared<Handle>();
    const auto hear = [wait, id, onReply = std::move(onReply)](const Reply& reply) {
        if (reply.request != id)
            return;
        wait->cancel();
        onReply(reply.xml);
    };
    *wait = owner.listen(*this, isAction ? SEND_COMPLETE : LOAD_COMPLETE, hear, identityOf(id));
    return *wait;
}

Handle XMLLoader::load(Object& owner, Id id, OnReply onReply)
{
    onLoad(id);
    return await(owner, id, std::move(onReply));
}

Handle XMLLoader::loadUntilAnswered(Object& owner, Id id, OnReply onReply)
{
    const Handle wait = load(owner, id, std::move(onReply));
    const auto again = [this, wait, id] {
        if (wait.isActive())
            onLoad(id);
    };
    owner.listen(*this, RETRY, again, identityOf(id));
    return wait;
}

void XMLLoader::start(Id id, Channel& channel)
{
    // A screen with no request of its own retries by repeating the last one.
    if (auto request = requestFor(id, data()))
        lastRequest_ = std::move(request);
    if (!lastRequest_)
        return;
    lastRequest_->address = withSuffixes(lastRequest_->address, data());

    channel.awaited = ++lastTicket_;
    const Errand errand{*lastRequest_, &channel, lastTicket_};
    if (errand.request.changesService())
        changes_.push_back(errand);
    else
        read_ = errand;
    sendNext();
}

// An unreadable file is no matter for the network dialog: it is answered like an empty one.
void XMLLoader::readLoginInfo()
{
    page_.awaited = ++lastTicket_;
    const Errand errand{{Data::CONTENT_LOGIN_INFO, Request::Submit}, &page_, lastTicket_};
    const QString path = QUrl(FileUtil::fileURL(Data::logFile)).toLocalFile();
    reading_ = files::read(*this, path, [this, errand](const std::optional<QByteArray>& text) {
        complete(errand, text.value_or(QByteArray()));
    });
}

void XMLLoader::sendNext()
{
    const auto send = [this](const Errand& errand) {
        return http().get(*this, errand.request.address, [this, errand](const Http::Body& body) {
            complete(errand, body);
            sendNext();
        });
    };
    if (isHoldingBack_ || changing_.isActive())
        return;
    if (!changes_.empty()) {
        changing_ = send(changes_.front());
        changes_.pop_front();
    } else if (const auto read = std::exchange(read_, std::nullopt)) {
        reading_ = send(*read);
    }
}

void XMLLoader::complete(const Errand& errand, const std::optional<QByteArray>& body)
{
    if (!body) {
        hasBadEndpoint_ |= !isWebAddress(errand.request.address);
        return fail();
    }
    // A reset that the service has made must be finished on the device too.
    if (errand.channel->awaited != errand.ticket && errand.request.id != Data::ACT_RESET)
        return;
    const std::optional<Xml> xml = Xml::parse(*body);
    if (!xml && errand.request.needsXml())
        return fail();
    dispatch(errand.channel->completion, {errand.request.id, *body, xml.value_or(Xml())});
}

void XMLLoader::fail()
{
    page_.awaited = action_.awaited = 0;
    reading_.cancel();
    read_.reset();
    busy().removeLoading();
    if (data().popupName != PopupContainer::POPUP_NETWORK)
        popups().addPopup(PopupContainer::POPUP_NETWORK);
    dispatch(ERROR);
}

std::optional<QString> refusalIn(const Xml& reply)
{
    if (!reply["returnStatus"].exists() || reply["returnStatus"] == "PASS")
        return std::nullopt;
    return reply["errorMsg"].text();
}

} // namespace pelinor
