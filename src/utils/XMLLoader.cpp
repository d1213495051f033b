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

// How a request lost to a failure is sent again at the retry, besides the current screen's data.
enum class Again {
    Not,
    AsAsked, // With the parameters it had, at the address that the endpoint table now gives.
    AsNow,   // Built anew, since it tells the service the state that Data holds at its sending.
};

Again sentAgainAtRetry(Id id)
{
    static constexpr std::array kAsAsked{
        // Each tells the service what the learner did, and the screen waits for its answer.
        Data::CONTENT_EPISODE_SUMMARY,
        Data::CONTENT_BOSS_CLEAR,
        Data::CONTENT_JOIN,
        // A management tab is not the screen's own data, and the loading screen cannot go on
        // without the file.
        Data::CONTENT_MANAGEMENT_SUMMARY,
        Data::CONTENT_MANAGEMENT_REPORT,
        Data::CONTENT_LOGIN_INFO,
        // A page of my words asks for the selection that the list shows, which the arrows may
        // have changed since.
        Data::CONTENT_MY_WORD,
    };
    // The settings screen goes on showing the learner's choice, and does not read the settings
    // that the retry brings; every change carries all five settings, so a later one that got
    // through has made the lost one's values out of date.
    if (id == Data::ACT_SETUP)
        return Again::AsNow;
    return std::ranges::find(kAsAsked, id) != kAsAsked.end() ? Again::AsAsked : Again::Not;
}

// A request as it goes out again: always at the address that the endpoint table gives now, which
// may have been read again since.
Request sentAgain(const Request& request)
{
    const auto now = requestFor(request.id, data());
    if (!now || sentAgainAtRetry(request.id) == Again::AsNow)
        return now.value_or(request);
    return {request.id, request.kind, now->base, request.query};
}

} // namespace

void XMLLoader::onLoad(Id id)
{
    request(id.isEmpty() ? data().currentContent : id, LOAD_COMPLETE);
}

void XMLLoader::onSend(Id id)
{
    request(id, SEND_COMPLETE);
}

void XMLLoader::request(Id id, Event<Reply> completion)
{
    if (id == Data::CONTENT_LOGIN_INFO)
        return start({{id, Request::Submit, {}, {}}, completion});
    if (auto built = requestFor(id, data()))
        lastRequest_ = std::move(built);
    else if (lastRequest_)
        lastRequest_ = sentAgain(*lastRequest_);
    if (lastRequest_)
        start({*lastRequest_, completion});
}

void XMLLoader::start(const Errand& errand)
{
    if (errand.request.changesService()) {
        changes_.push_back(errand);
    } else {
        reading_.cancel();
        read_ = errand;
    }
    sendNext();
}

void XMLLoader::sendNext()
{
    if (!changing_.isActive() && !changes_.empty())
        changing_ = send(changes_.front());
    if (changes_.empty() && read_ && !reading_.isActive())
        reading_ = send(*read_);
}

// An unreadable login-info file is answered like an empty one, so that the app still reaches the
// login screen.
Handle XMLLoader::send(const Errand& errand)
{
    const auto done = [this, errand](const std::optional<QByteArray>& body) {
        complete(errand, body);
    };
    if (errand.request.id != Data::CONTENT_LOGIN_INFO)
        return http().get(*this, withSuffixes(errand.request.address(), data()), done);
    const QString path = QUrl(FileUtil::fileURL(Data::logFile)).toLocalFile();
    return files::read(*this, path, [done](const std::optional<QByteArray>& text) {
        done(text.value_or(QByteArray()));
    });
}

void XMLLoader::complete(const Errand& errand, const std::optional<QByteArray>& body)
{
    if (errand.request.changesService())
        changes_.pop_front();
    else
        read_.reset();
    const std::optional<Xml> xml = body ? Xml::parse(*body) : std::nullopt;
    if (!body || (!xml && errand.request.needsXml()))
        fail(errand);
    else
        dispatch(errand.completion, {errand.request.id, *body, xml.value_or(Xml())});
    sendNext();
}

void XMLLoader::fail(const Errand& failed)
{
    hasBadAddress_ |= !isWebAddress(failed.request.address());
    oweIfSentAgain(failed);
    if (const auto dropped = std::exchange(read_, std::nullopt)) {
        reading_.cancel();
        oweIfSentAgain(*dropped);
    }
    busy().removeLoading();
    if (data().popupName != PopupContainer::POPUP_NETWORK)
        popups().addPopup(PopupContainer::POPUP_NETWORK);
    dispatch(ERROR);
}

void XMLLoader::oweIfSentAgain(const Errand& lost)
{
    const Id id = lost.request.id;
    if (sentAgainAtRetry(id) != Again::Not &&
        std::ranges::none_of(owed_, [id](const Errand& each) { return each.request.id == id; }))
        owed_.push_back(lost);
}

// Sent again, a lost read takes the place of the screen's own, as any later read would.
void XMLLoader::retry()
{
    if (hasBadAddress_)
        return readEndpointsAgain();
    bool isReadSentAgain = false;
    for (const Errand& lost : std::exchange(owed_, {})) {
        isReadSentAgain |= !lost.request.changesService();
        start({sentAgain(lost.request), lost.completion});
    }
    if (!isReadSentAgain)
        onLoad();
}

void XMLLoader::readEndpointsAgain()
{
    load(*this, Data::CONTENT_LOADING, [this](const Xml& table) {
        data().xmlURL = table;
        hasBadAddress_ = false;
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

std::optional<QString> refusalIn(const Xml& reply)
{
    if (!reply["returnStatus"].exists() || reply["returnStatus"] == "PASS")
        return std::nullopt;
    return reply["errorMsg"].text();
}

} // namespace pelinor
