/*
 * Pins down the layer between the screens and the service: the addresses it builds, the order in
 * which it sends, and what it repeats after a failure. Addresses are formed from the shared data,
 * so a test fills that in before it asks. Reads can be replaced by a later read, while changes
 * wait their turn and are all sent. The fixture notes the events that listeners hear, the service
 * notes the requests that arrive, and the tests compare the two. A failure opens the network
 * dialog, whose buttons start the retry.
 */
#include "Test.h"

#include "popup/PopupContainer.h"
#include "utils/XMLLoader.h"

#include <QRegularExpression>

namespace pelinor {
namespace {

class RequestLayer : public AppTest {
protected:
    RequestLayer()
    {
        enter();
        for (const auto event : {XMLLoader::LOAD_COMPLETE, XMLLoader::SEND_COMPLETE})
            owner.listen(xmlLoader(), event,
                         [this](const Reply& reply) { heard << reply.request; });
        // The dialog's name is taken when the event arrives, so these entries also show that the
        // dialog is already open by then.
        owner.listen(xmlLoader(), XMLLoader::ERROR, [this] { heard << "ERROR under " + dialog(); });
    }

    QStringList asked() const
    {
        QStringList names;
        for (const auto& request : service.requests)
            names << request.name;
        return names;
    }

    void scrap(const QString& word)
    {
        // An address takes its values at the time of the call. Two scraps in a row therefore go
        // out with their own words, even when the second has to wait.
        data().vocaIdx = word;
        xmlLoader().onSend(Data::ACT_SCRAP);
    }

    // Sends the request on its channel, and notes its answer.
    Handle ask(Id request, bool& isAnswered)
    {
        // ACT_SETUP goes out as a mark with an empty subject, the other ACT_ names as plain sends
        // and the rest as reads. The three are treated differently after a failure, so the right
        // one matters to the retry tests.
        if (request == Data::ACT_SETUP)
            xmlLoader().mark(request, {});
        else if (request.startsWith(Id("ACT_")))
            xmlLoader().onSend(request);
        else
            xmlLoader().onLoad(request);
        // The caller can end the wait through the returned Handle. The loops below do so, since a
        // wait left open would carry over into the next case.
        return xmlLoader().await(owner, request, [&isAnswered](const Xml&) { isAnswered = true; });
    }

    Object owner;
    QStringList heard;
};

TEST_F(RequestLayer, BuildsEveryAddress)
{
    Data& d = data();
    // Holds the characters that would break a query if they were left bare: &, =, a space and a
    // letter outside ASCII.
    d.mID = "a&b=c 가";
    // The last letter is U+AC00, and the hashed text in the command below ends in \0: it enters
    // the digest as its low byte, not as UTF-8.
    d.mPW = "pw1가";
    d.mName = "하늘";
    d.mMobile = "01012345678";
    d.mInfoSMS = "N";
    d.courseIdx = "7";
    d.dayOrder = "3";
    d.cellOrder = "9";
    // Counted from 0 here and from 1 in the address, where 4 becomes currentCellOrder=5.
    // myWordOrder is shifted in the same way, 3 becoming sOpt=4.
    d.currentWord = 4;
    d.vocaIdx = "88";
    d.logCell = "555";
    d.kwStr = "0110";
    d.isScraped = "Y";
    d.gameLife = 2;
    d.bossGameWrongCount = 1;
    d.bossGameComboBonus = 40;
    d.bossGameMaxCombo = 6;
    d.soundVolume = 100;
    d.musicVolume = 12.5;
    d.cardAuto = 1;
    d.cardSpeed = 2;
    d.myWordListType = "2";
    d.myWordOrder = 3;
    d.myWordPageNum = 21;
    d.mentorIdx = "5";
    // The two times come first and then the start and end points. In the address the second time
    // goes behind the points, as dispTime2.
    d.vocaBox = {1.25, 3, 10, 20, 30, 40};

    // From: printf 'testsalts123pw1\0' | openssl dgst -sha256 -binary | base64
    const QString digest = "U9bwUQ%2FX3czPfzReE7d%2F6%2BxQ5xtGc2mg81Io4UG6Vxs%3D";
    // A space becomes %20 and not +, and 가 becomes its three UTF-8 bytes.
    const QString id = "a%26b%3Dc%20%EA%B0%80";
    const QString day = "pIdx=123&courseIdx=7&dayOrder=3";
    const QString detail = "deviceDetail=Test%20OS%201.0";
    const QString list = "url_myWordList?pIdx=123&sType=2&sOpt=4&sOpt2=A&sStart=21&deviceType=AD";
    // clang-format off
    const std::vector<std::pair<Id, QString>> expected{
        {Data::CONTENT_LOADING, "setInfo?deviceType=AD"},
        {Data::CONTENT_LOGIN, "url_loginChk?mID=" + id + "&mPW=" + digest + "&deviceType=AD"},
        {Data::CONTENT_JOIN, "url_userJoin?mId=" + id + "&mPass=" + digest +
            "&mName=%ED%95%98%EB%8A%98&mMobile=01012345678&deviceType=AD&mInfoSMS=N"},
        {Data::CONTENT_SETUP, "url_setUp?pIdx=123&deviceType=AD"},
        {Data::CONTENT_SELECT_COURSE, "url_selectCourse?pIdx=123&deviceType=AD"},
        {Data::CONTENT_BIZ_COURSE, "url_selectDay?pIdx=123&courseIdx=7&deviceType=AD"},
        {Data::CONTENT_SELECT_WORD_KNOW, "url_selectWordKnown?" + day + "&deviceType=AD"},
        {Data::CONTENT_SELECT_WORD, "url_selectWord?" + day + "&deviceType=AD&currentCellOrder=5"},
        {Data::CONTENT_EPISODE_WORD, "url_wordInfo?" + day + "&cellOrder=9&deviceType=AD&" + detail},
        {Data::CONTENT_EPISODE_SKIP, "url_skipAct?logCellSubIdx=555&deviceType=AD"},
        {Data::CONTENT_EPISODE_SUMMARY, "url_wordSummary?logCellSubIdx=555&rLife=2&deviceType=AD"},
        {Data::CONTENT_BOSS_COURSE, "url_gameBoss?" + day + "&deviceType=AD&" + detail},
        {Data::CONTENT_BOSS_CLEAR, "url_gameBossClearAct?logCellSubIdx=555&rW=1&sCB=40&rCB=6&deviceType=AD"},
        {Data::CONTENT_DAY_CLEAR, "url_dayClear?" + day + "&deviceType=AD"},
        {Data::CONTENT_COURSE_CLEAR, "url_courseClear?pIdx=123&courseIdx=7&deviceType=AD"},
        {Data::CONTENT_SELECT_WORD_KNOW_VIDEO, "url_myWordInfo?pIdx=123&courseIdx=7&vocaIdx=88&deviceType=AD"},
        {Data::CONTENT_MY_WORDVIDEO, "url_myWordInfo?pIdx=123&vocaIdx=88&deviceType=AD"},
        {Data::CONTENT_MY_WORD, list},
        {Data::CONTENT_MY_WORDCARD, list},
        {Data::CONTENT_MANAGEMENT_SUMMARY, "url_myInformation?pIdx=123"},
        {Data::CONTENT_MANAGEMENT_REPORT, "url_myStudyHistory?pIdx=123"},
        {Data::CONTENT_SELECT_MENTOR, "url_mentorSelect?" + detail},
        {Data::CONTENT_MENTOR_MOV, "url_mentorMov?" + day + "&deviceType=AD&" + detail},
        {Data::CONTENT_MENTOR_MOV_CLEAR, "url_mentorMovClear?logCellSubIdx=555&deviceType=AD&" + detail},
        {Data::CONTENT_MANAGEMENT_MENTORMOV, "url_myMentorMov?pIdx=123&deviceType=AD"},
        {Data::ACT_VOCA_BOX, "url_vocaBoxAct?vocaIdx=88&dispTime=1.25&startX=10&startY=20&endX=30&endY=40"
            "&dispTime2=3&deviceType=AD"},
        {Data::ACT_KNOW_WORD, "url_knowWordAct?" + day + "&kwStr=0110"},
        {Data::ACT_SCRAP, "url_scrapAct?pIdx=123&vocaIdx=88&isScraped=Y&deviceType=AD"},
        {Data::ACT_SETUP, "url_setUpAct?pIdx=123&volEffect=100&volBGM=12.5&allowMWA=1&speedMW=2&speedMG=0"
            "&deviceType=AD"},
        {Data::ACT_RESET, "url_resetAct?pIdx=123&deviceType=AD"},
        {Data::ACT_MENTOR_SETUP, "url_setUpAct?pIdx=123&vmIdx=5&deviceType=AD"},
    };
    // clang-format on
    const auto sent = [this](Id request) {
        xmlLoader().onLoad(request);
        settle();
        const auto& last = service.requests.back();
        // The suffixes temp and lcv are checked on the full target. The query compared with the
        // table does not contain them.
        EXPECT_TRUE(last.target.contains(QRegularExpression(R"(&temp=\d(\.\d+)?&lcv=8\.0$)")));
        return last.name + '?' + last.query;
    };
    for (const auto& [request, address] : expected)
        EXPECT_EQ(sent(request), address);

    // With -1 there is no current word and currentCellOrder is left out altogether. A myWordType
    // of 3 takes the place of the A in sOpt2.
    d.currentWord = -1;
    d.myWordType = 3;
    EXPECT_EQ(sent(Data::CONTENT_SELECT_WORD), "url_selectWord?" + day + "&deviceType=AD");
    EXPECT_TRUE(sent(Data::CONTENT_MY_WORD).contains("&sOpt2=3&"));
}

TEST_F(RequestLayer, ChangesAreNeverCutOffAndReadsWaitForThem)
{
    // While the first scrap is held, everything after it has to queue.
    service.hold("url_scrapAct");
    scrap("1");
    scrap("2");
    // The skip reports something to the service, so it is kept in the queue. The day's read is
    // replaced by the setup read before it was sent, which is why url_dayClear is absent from the
    // list below.
    xmlLoader().onLoad(Data::CONTENT_EPISODE_SKIP);
    xmlLoader().onLoad(Data::CONTENT_DAY_CLEAR);
    xmlLoader().onLoad(Data::CONTENT_SETUP);
    settle();
    EXPECT_EQ(asked(), QStringList{"url_scrapAct"});

    service.release("url_scrapAct");
    settle();
    EXPECT_EQ(asked(), (QStringList{"url_scrapAct", "url_scrapAct", "url_skipAct", "url_setUp"}));
    // The second scrap was sent as well, not merged into the first.
    EXPECT_EQ(service.requests[1].value("vocaIdx"), "2");
    EXPECT_EQ(heard,
              (QStringList{"ACT_SCRAP", "ACT_SCRAP", "CONTENT_EPISODE_SKIP", "CONTENT_SETUP"}));

    // On the page channel too, a change neither cuts off the read under way nor is dropped by its
    // failure.
    const auto readAndReport = [this] {
        heard.clear();
        service.hold("url_selectWord");
        service.hold("url_wordSummary");
        xmlLoader().onLoad(Data::CONTENT_SELECT_WORD);
        xmlLoader().onLoad(Data::CONTENT_EPISODE_SUMMARY);
        settle();
        // The two replies are let go one at a time, so the report can be seen waiting for the read
        // and not cutting it off.
        service.release("url_selectWord");
        settle();
        service.release("url_wordSummary");
        settle();
    };
    readAndReport();
    EXPECT_EQ(heard, (QStringList{"CONTENT_SELECT_WORD", "CONTENT_EPISODE_SUMMARY"}));
    // In the second round the read fails, and the report behind it must still be sent and
    // answered.
    service.fail("url_selectWord");
    readAndReport();
    EXPECT_EQ(heard, (QStringList{"ERROR under POPUP_NETWORK", "CONTENT_EPISODE_SUMMARY"}));
    // The retry asks for the screen now showing, so the last request is its url_wordInfo.
    data().currentContent = Data::CONTENT_EPISODE_WORD;
    tap("AlertPopup/btn");
    // One report from each round makes two. A third would mean that the retry repeated an answered
    // one.
    EXPECT_EQ(service.queries("url_wordSummary").size(), 2) << "Answered, so not sent again";
    EXPECT_EQ(asked().last(), "url_wordInfo");
}

TEST_F(RequestLayer, AFailureDropsTheAwaitedReadAndTheRetryAsksForTheCurrentScreen)
{
    int answers = 0;
    data().currentContent = Data::CONTENT_SETUP;
    service.hold("url_setUp");
    service.fail("url_scrapAct");
    // This read is pending when the scrap fails. The failure drops it, so its reply, released
    // later, must reach neither the callback nor the list of events.
    xmlLoader().load(owner, Data::CONTENT_SETUP, [&](const Xml&) { ++answers; });
    scrap("1");
    settle();
    service.release("url_setUp");
    settle();
    EXPECT_EQ(heard, QStringList{"ERROR under POPUP_NETWORK"});

    // A reply to some other request arrives while the callback is still waiting, and must not be
    // handed to it.
    xmlLoader().onLoad(Data::CONTENT_DAY_CLEAR);
    settle();
    EXPECT_EQ(answers, 0) << "Another request's reply is not ours";
    // Closing the dialog retries just as its button does. The wait survived the failure and is
    // answered now, while the plain scrap is not sent a second time.
    tap("AlertPopup/closeBtn");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(service.queries("url_scrapAct").size(), 1);
    EXPECT_FALSE(data().isPopup);
}

TEST_F(RequestLayer, TheRetrySendsAgainOnlyTheReportsAndTheReadsThatTheirScreensWaitFor)
{
    // One round of the test: with the screen showing, the request is lost to the failing endpoint.
    // The retry must then send what askedAtRetry lists, in that order, and isAnswered tells
    // whether the original wait comes to an end.
    struct Case {
        Id screen;
        Id request;
        const char* failing; // The request's own endpoint, or a change that it waits behind.
        QStringList askedAtRetry;
        bool isAnswered;
    };
    // clang-format off
    const Case cases[]{
        {Data::CONTENT_SETUP, Data::ACT_SCRAP, "url_scrapAct", {"url_setUp"}, false},
        {Data::CONTENT_EPISODE_WORD, Data::CONTENT_SELECT_WORD, "url_selectWord", {"url_wordInfo"}, false},
        {Data::CONTENT_EPISODE_WORD, Data::CONTENT_EPISODE_SUMMARY, "url_wordSummary",
            {"url_wordSummary", "url_wordInfo"}, true},
        {Data::CONTENT_BOSS_COURSE, Data::CONTENT_BOSS_CLEAR, "url_gameBossClearAct",
            {"url_gameBossClearAct", "url_gameBoss"}, true},
        {Data::CONTENT_JOIN, Data::CONTENT_JOIN, "url_userJoin", {"url_userJoin"}, true},
        {Data::CONTENT_MANAGEMENT, Data::CONTENT_MANAGEMENT_REPORT, "url_myStudyHistory",
            {"url_myStudyHistory"}, true},
        {Data::CONTENT_MY_WORD, Data::CONTENT_MY_WORD, "url_scrapAct", {"url_myWordList"}, true},
        {Data::CONTENT_LOADING, Data::CONTENT_LOGIN_INFO, "url_scrapAct", {}, true},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request.data());
        data().currentContent = each.screen;
        service.fail(each.failing);
        // The failure is fixed first and then held back, so that the request and its wait are both
        // in place before it strikes.
        service.hold(each.failing);
        // Where the failing endpoint is not the request's own, a scrap goes first and the request
        // queues behind it.
        if (each.request != Data::ACT_SCRAP && QString(each.failing) == "url_scrapAct")
            scrap("1");
        bool isAnswered = false;
        const Handle wait = ask(each.request, isAnswered);
        settle();
        service.release(each.failing);
        settle();
        ASSERT_EQ(dialog(), PopupContainer::POPUP_NETWORK);

        service.restore(each.failing);
        // Cleared so that the comparison sees the retry alone.
        service.requests.clear();
        tap("AlertPopup/btn");
        // A report goes before the screen's own read: url_wordSummary, then url_wordInfo. Where
        // the lost request is itself the screen's read, it is sent once and not twice.
        EXPECT_EQ(asked(), each.askedAtRetry);
        // A word list read for a screen that has been left is not repeated, so its wait stays
        // open. CONTENT_LOGIN_INFO is answered although nothing is asked of the service.
        EXPECT_EQ(isAnswered, each.isAnswered);
        wait.cancel();
    }
}

TEST_F(RequestLayer, AMarkLostToAFailureIsSentAgainOnceAtTheRetryAsLastChosenForItsSubject)
{
    const auto mark = [](const QString& word, const QString& isScraped) {
        data().vocaIdx = word;
        data().isScraped = isScraped;
        // The word is the subject, so a later mark on the same word takes the place of an earlier
        // one in what the retry owes.
        xmlLoader().mark(Data::ACT_SCRAP, word);
    };
    const auto scraps = [this] {
        QStringList marks;
        for (const auto& request : service.requests) {
            if (request.name == "url_scrapAct")
                marks << request.value("vocaIdx") + "=" + request.value("isScraped");
        }
        return marks;
    };
    data().currentContent = Data::CONTENT_SETUP;
    int sent = 0;
    service.on("url_scrapAct", [&](const harness::HttpRequest& request) {
        ++sent;
        // The sends arrive as 1=Y, 2=Y, 1=N, 3=Y, 4=Y, so the failures hit 1=Y, 2=Y and 4=Y, while
        // 1=N and 3=Y get through.
        return sent == 1 || sent == 2 || sent == 5 ? harness::HttpResponse({}, 500)
                                                   : service.defaultResponse(request);
    });
    // Held until all five are queued, so that the failures strike with the later marks already
    // made.
    service.hold("url_scrapAct");
    mark("1", "Y");
    mark("2", "Y");
    mark("1", "N");
    mark("3", "Y");
    scrap("4"); // A plain send, whose screen shows what the retry brings.
    service.release("url_scrapAct");
    settle();
    ASSERT_EQ(dialog(), PopupContainer::POPUP_NETWORK);
    EXPECT_EQ(scraps(), (QStringList{"1=Y", "2=Y", "1=N", "3=Y", "4=Y"}));

    service.requests.clear();
    tap("AlertPopup/btn");
    // Word 1 is owed because its first mark was lost, and it goes out with the value last chosen,
    // N. Word 3 got through and is not repeated.
    EXPECT_EQ(scraps(), (QStringList{"1=N", "2=Y"}))
        << "As the stars show, once each, and not the one whose screen reads the retry";
    // The marks go first, so the screen's read that follows can already reflect them.
    EXPECT_EQ(asked().last(), "url_setUp");
    EXPECT_NE(dialog(), PopupContainer::POPUP_NETWORK);

    service.requests.clear();
    service.fail("url_setUp");
    // Without an argument onLoad() asks for the current screen. This second failure has nothing to
    // do with scraps, so any that show up now would be leftovers from the first.
    xmlLoader().onLoad();
    settle();
    tap("AlertPopup/btn");
    EXPECT_EQ(scraps(), QStringList()) << "Taken, so never sent again";
}

TEST_F(RequestLayer, ARequestSentAgainCarriesOneFreshSetOfSuffixes)
{
    const auto suffixesOf = [this](const QString& endpoint) {
        // Finds every temp in one address, not just the first. An address built by adding suffixes
        // to an old one would give two values, joined by a space in the list returned.
        static const QRegularExpression temp(R"(temp=([\d.]+)&lcv=8\.0)");
        QStringList found;
        for (const auto& request : service.requests) {
            if (request.name != endpoint)
                continue;
            QStringList temps;
            for (const auto& match : temp.globalMatch(request.target))
                temps << match.captured(1);
            found << temps.join(' ');
        }
        return found;
    };
    data().currentContent = Data::CONTENT_EPISODE_WORD;
    service.fail("url_wordSummary");
    xmlLoader().onLoad(Data::CONTENT_EPISODE_SUMMARY);
    settle();
    service.restore("url_wordSummary");
    tap("AlertPopup/btn");
    // A management tab's retry names no request, and repeats the last one built.
    xmlLoader().onLoad(Data::CONTENT_DAY_CLEAR);
    settle();
    // This repeats the day's read just sent, so url_dayClear also has two addresses to compare.
    xmlLoader().onLoad(Data::CONTENT_MANAGEMENT);
    settle();

    for (const char* endpoint : {"url_wordSummary", "url_dayClear"}) {
        SCOPED_TRACE(endpoint);
        const QStringList sent = suffixesOf(endpoint);
        ASSERT_EQ(sent.size(), 2);
        EXPECT_FALSE(sent[1].contains(' ')) << sent[1].toStdString();
        // A fresh temp is needed each time; sending the old address again unchanged would fail
        // here.
        EXPECT_NE(sent[1], sent[0]);
    }
}

TEST_F(RequestLayer, AfterAnAddressThatTheTableCouldNotGiveWhatTheRetryOwesGoesToTheNewTable)
{
    // The group and the endpoint say which entry is taken out of the address table, so that the
    // request's address cannot be built.
    struct Case {
        Id screen;
        Id request;
        const char* group;
        const char* endpoint;
    };
    // clang-format off
    const Case cases[]{
        {Data::CONTENT_EPISODE_WORD, Data::CONTENT_EPISODE_SUMMARY, "pageView", "url_wordSummary"},
        {Data::CONTENT_BOSS_COURSE, Data::CONTENT_BOSS_CLEAR, "pageAct", "url_gameBossClearAct"},
        {Data::CONTENT_JOIN, Data::CONTENT_JOIN, "pageView", "url_userJoin"},
        {Data::CONTENT_MY_WORD, Data::CONTENT_MY_WORD, "pageView", "url_myWordList"},
        {Data::CONTENT_MANAGEMENT, Data::CONTENT_MANAGEMENT_SUMMARY, "pageView", "url_myInformation"},
        {Data::CONTENT_MANAGEMENT, Data::CONTENT_MANAGEMENT_REPORT, "pageView", "url_myStudyHistory"},
        {Data::CONTENT_SETUP, Data::ACT_SETUP, "pageAct", "url_setUpAct"},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.endpoint);
        data().myWordPageNum = 2;
        // A whole table is put back in each round, since the previous one had an entry removed.
        data().xmlURL = scriptedReply("setInfo");
        data().xmlURL[each.group].remove(each.endpoint);
        data().currentContent = each.screen;
        bool isAnswered = false;
        const Handle wait = ask(each.request, isAnswered);
        settle();
        ASSERT_EQ(dialog(), PopupContainer::POPUP_NETWORK);

        service.requests.clear();
        // The page moves on between the failure and the retry. The address is built from the new
        // table, but must keep the 2 that was current when the list was asked for.
        data().myWordPageNum = 3;
        tap("AlertPopup/btn");
        // The table has to come before anything else, because the lost request has no address
        // until then.
        EXPECT_EQ(asked().value(0), "setInfo");
        // Once, even where the lost request and the read of the current screen are the same, as
        // for CONTENT_JOIN.
        EXPECT_EQ(asked().count(each.endpoint), 1);
        EXPECT_TRUE(isAnswered);
        EXPECT_NE(dialog(), PopupContainer::POPUP_NETWORK);
        if (each.request == Data::CONTENT_MY_WORD) {
            EXPECT_EQ(service.requests.back().value("sStart"), "2") << "The page that was asked";
        }
        wait.cancel();
    }
}

TEST_F(RequestLayer, AMalformedPageReplyOrAnEmptyAddressIsAFailure)
{
    // The reply arrives in full but its sound element is never closed, so it fails at parsing and
    // not on the network.
    service.on("url_setUp", "<reply><sound></reply>");
    xmlLoader().onLoad(Data::CONTENT_SETUP);
    settle();
    // With an empty table there is no address to send to, and this has to end in the same event
    // and dialog as a failed reply.
    data().xmlURL = {};
    xmlLoader().onLoad(Data::CONTENT_DAY_CLEAR);
    settle();
    EXPECT_EQ(heard, QStringList(2, "ERROR under POPUP_NETWORK"));
}

TEST_F(RequestLayer, APageThatTricklesInEndsInTheNetworkDialog)
{
    harness::HttpResponse trickled("<reply>" + QByteArray(100, ' ') + "</reply>");
    // The reply comes in small pieces, one for each trickle() below, so the connection is never
    // silent for long. A limit on silence alone would not end it; the total time has to count.
    trickled.isTrickled = true;
    service.on("url_setUp", trickled);
    xmlLoader().onLoad(Data::CONTENT_SETUP);
    for (int second = 0; second < 60; ++second) {
        // Checked before each step: after 59 seconds there is still no error, and after 60 there
        // is one.
        EXPECT_EQ(heard, QStringList()) << second;
        service.trickle();
        advance(1s);
    }
    EXPECT_EQ(heard, QStringList{"ERROR under POPUP_NETWORK"});
}

TEST_F(RequestLayer, TheRetryOfABadAddressReadsTheEndpointTableAgainUntilItComes)
{
    // No address can be found without the table, so the first failure happens before anything
    // reaches the service.
    data().xmlURL = {};
    data().currentContent = Data::CONTENT_SETUP;
    service.fail("setInfo");
    xmlLoader().onLoad();
    settle();
    tap("AlertPopup/btn");
    service.restore("setInfo");
    // The first retry failed on setInfo itself, so the second has to ask for it again. The
    // screen's read follows once the table is there, which gives the order setInfo, setInfo,
    // url_setUp.
    tap("AlertPopup/btn");
    EXPECT_EQ(asked(), (QStringList{"setInfo", "setInfo", "url_setUp"}));
    EXPECT_EQ(heard.last(), "CONTENT_SETUP");
}

} // namespace
} // namespace pelinor
