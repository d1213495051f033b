/*
 * Checks, through HTTP requests and then in the database itself, how learners log in, sign up, get
 * their keys, reset their study and are ranked. Requests go through `app`, which sends the key of
 * whoever logged in last, so a login in the middle of a test changes whose data the later calls
 * read. To show that something stayed as it was, the tests compare dumps of the database or
 * repeated answers. States that are awkward to reach by requests are written straight into the
 * tables.
 */
#include "ServiceFixture.h"

#include <set>

namespace pelinor::service {
namespace {

using Account = ServiceFixture;

TEST_F(Account, RefusedLoginNamesTheField)
{
    // An empty or unknown login is blamed on ID, a known login with a wrong or absent password on
    // PW. The third login decodes to x' OR '1'='1, which would match a learner if it were pasted
    // into the SQL.
    const std::pair<std::string, std::string> cases[] = {
        {"mID=&mPW=x", "ID"},
        {"mID=nobody&mPW=x", "ID"},
        {"mID=x'%20OR%20'1'='1&mPW=x", "ID"},
        {"mID=minji&mPW=wrong", "PW"},
        {"mID=minji", "PW"},
    };
    for (const auto& [query, field] : cases) {
        SCOPED_TRACE(query);
        const Response reply = app.call("loginChk", query);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.text("returnStatus", "errorMsg/displayPostion"), "FAIL " + field);
        EXPECT_NE(reply.text("errorMsg/displayMsg"), "");
        EXPECT_EQ(reply.text("userIdx"), "");
    }
}

TEST_F(Account, LearnersAndRecordsGoByKeysOfSixtyFourRandomBits)
{
    // A key from 64 random bits falls below 2^40 once in 16 million times.
    constexpr quint64 kFloor = quint64(1) << 40;
    std::set<std::string> keys;
    for (const std::string login : {"jisoo", "minsu", "hanbit"}) {
        app.signUp(login);
        keys.insert(app.logIn(login).text("userIdx"));
        // `sizeof` counts the closing null, 14 in all, which is also the length of
        // "logCellSubIdx=", so what remains is the bare key.
        keys.insert(app.openEpisode(kAnimals, 1).substr(sizeof("logCellSubIdx")));
    }
    // Three learners and three records: the set drops duplicates, so six means that no two keys
    // are equal, even across the two kinds.
    EXPECT_EQ(keys.size(), 6u);
    for (const std::string& key : keys) {
        bool isNumber = false;
        EXPECT_GE(QString::fromStdString(key).toULongLong(&isNumber), kFloor) << key;
        EXPECT_TRUE(isNumber) << key;
    }
}

TEST_F(Account, KeysThatAnOlderVersionMadeAreReplacedAtStart)
{
    // SQLite's integers are signed, so a key from 2^63 up is stored as a negative number: 2^64 - 1
    // becomes -1. The SQL below needs this form, the requests the unsigned one.
    const auto keyOf = [](const std::string& text) {
        return qint64(QString::fromStdString(text).toULongLong());
    };
    const qint64 record = keyOf(app.openEpisode(kAnimals, 1).substr(sizeof("logCellSubIdx")));
    const qint64 learner = keyOf(app.logIn("minji").text("userIdx"));
    app.call("scrapAct", "vocaIdx=101&isScraped=Y");
    // As an older version left them: nine digits, and neither addresses nor failed logins kept.
    database.transact([&] {
        // The learner's id changes before the rows that refer to it, so foreign keys may only be
        // checked at the commit. The setting ends with the transaction and has to be made inside
        // it.
        database.run("PRAGMA defer_foreign_keys = ON");
        database.run("DROP TABLE known_clients");
        database.run("DROP TABLE login_streaks");
        database.run("UPDATE learners SET id = 123456789 WHERE id = ?", {learner});
        database.run("UPDATE listed_words SET learner = 123456789 WHERE learner = ?", {learner});
        database.run("UPDATE records SET learner = 123456789, id = 987654321 WHERE id = ?",
                     {record});
    });

    // Opening the file a second time is what replaces the keys. The requests below still go to the
    // running service, which must no longer know the old ones.
    const Database reopened(folder.filePath("test.sqlite"));
    EXPECT_EQ(app.call("setUp", "pIdx=123456789").status, 400);
    EXPECT_EQ(app.call("wordSummary", "logCellSubIdx=987654321&rLife=3").status, 400);
    const std::string key = app.logIn("minji").text("userIdx");
    EXPECT_GE(QString::fromStdString(key).toULongLong(), quint64(1) << 40) << key;
    const auto count = [&](const char* query) {
        return database.row(query, {keyOf(key)})->front().toInt();
    };
    EXPECT_EQ(count("SELECT count(*) FROM listed_words WHERE learner = ?"), 1);
    // A new key may be negative, so the query rules out one to nine digits instead of asking for a
    // large id.
    EXPECT_EQ(count("SELECT count(*) FROM records WHERE learner = ? AND id NOT BETWEEN 1 AND "
                    "999999999"),
              1);
}

TEST_F(Account, SignUpKeepsToTheFormsRules)
{
    const std::string pass = std::string("&mInfoSMS=N&mPass=") + Client::kDigest;
    const auto before = dump();
    // Each query breaks one rule: logins of four and thirteen characters, a newline after the
    // login, markup in the name, nine digits for the mobile. The last leaves out `pass` to send a
    // password that is no digest.
    for (const std::string& query : {
             "mId=MINJI&mName=Kim&mMobile=0101234567" + pass, // Taken, but for its case.
             "mId=four&mName=Kim&mMobile=0101234567" + pass,
             "mId=thirteen_long&mName=Kim&mMobile=0101234567" + pass,
             "mId=jisoo%0A&mName=Kim&mMobile=0101234567" + pass,
             "mId=jisoo&mName=%3Cb%3E&mMobile=0101234567" + pass,
             "mId=jisoo&mName=Kim&mMobile=010123456" + pass,
             std::string("mId=jisoo&mName=Kim&mMobile=0101234567&mInfoSMS=N&mPass=hello"),
         }) {
        SCOPED_TRACE(query);
        const Response reply = app.call("userJoin", query);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.text("returnStatus"), "FAIL");
        EXPECT_NE(reply.text("errorMsg"), "");
    }
    EXPECT_EQ(dump(), before);
    // The same fields in their valid form pass, so no refused attempt has taken the login.
    EXPECT_EQ(
        app.call("userJoin", "mId=jisoo&mName=Kim&mMobile=0101234567" + pass).text("returnStatus"),
        "PASS");
}

TEST_F(Account, DigestIsStoredOnlySaltedAndHashed)
{
    app.signUp("jisoo"); // With the same password.
    // Two learners share one password; without a salt there would be one distinct hash.
    const auto hashes = database.rows("SELECT DISTINCT password_hash FROM learners");
    EXPECT_EQ(hashes.size(), 2u);

    const QByteArray digest = QByteArray::fromPercentEncoding(Client::kDigest);
    for (const auto& row : dump()) {
        EXPECT_FALSE(row.contains(digest) || row.contains(QString(digest)) ||
                     row.contains(QByteArray::fromBase64(digest)));
    }
}

TEST_F(Account, ResetForgetsOneLearnersStudyButNotTheirSettings)
{
    const auto study = [&] {
        return app.call("selectCourse").body + app.call("myStudyHistory").body +
               app.call("courseClear", "courseIdx=11").body;
    };
    const QByteArray fresh = study();
    app.call("setUpAct", "volEffect=12.5&volBGM=0&allowMWA=1&speedMW=2&speedMG=1");
    app.call("setUpAct", "vmIdx=2");
    app.playEpisode(kAnimals, 1, 3);
    const std::string unfinished = app.openEpisode(kAnimals, 2);
    logInAsDemoLearner();
    const QByteArray others = study();

    app.logIn("minji");
    // Guards the comparison after the reset, which would prove nothing if playing had left no
    // trace.
    ASSERT_NE(study(), fresh);
    app.call("resetAct");
    EXPECT_EQ(app.call("wordSummary", unfinished + "&rLife=3").status, 400);
    EXPECT_EQ(study(), fresh);
    EXPECT_EQ(app.call("setUp").text("sound/volumeEffect", "sound/volumeBGM",
                                     "playing/allowMyWordAuto", "playing/speedMyWord",
                                     "playing/speedMiniGame", "etc/vocaMentor"),
              "12.5 0 1 2 1 2");
    app.logIn("haneul");
    EXPECT_EQ(study(), others);
}

TEST_F(Account, RankFollowsExperience)
{
    EXPECT_EQ(app.call("myInformation").text("player", "mRank"), "민지 1");
    logInAsDemoLearner();
    app.logIn("minji");
    EXPECT_EQ(app.call("myInformation").text("mRank"), "2");

    // Together with the demo learner, these put 200 learners ahead of minji, who has no experience
    // yet. Her place would be 201, but the answer gives 999.
    for (int id = 1; id <= 199; ++id)
        database.run("INSERT INTO learners (id, login, password_salt, password_hash, name, mobile, "
                     "wants_sms, experience) VALUES (?, ?, '', '', '', '', 0, 1)",
                     {id, id});
    EXPECT_EQ(app.call("myInformation").text("mRank"), "999");
}

} // namespace
} // namespace pelinor::service
