// The state that the whole app shares, and the ids that cross classes. Request parameters travel
// through it: write the fields, then ask XMLLoader for the request's id. Nothing here is stored.
#pragma once

#include "runtime/net/Xml.h"
#include "runtime/time/Duration.h"

#include <QString>

#include <algorithm>
#include <array>

namespace pelinor {

// A constant whose value is its own name.
using Id = QLatin1String;

// A value for each speed setting: 0 slow, 1 normal, 2 fast. The setting comes from the service, so
// one out of range is read as the nearest.
template <class T>
struct BySpeed {
    constexpr T operator[](int speed) const { return values[size_t(std::clamp(speed, 0, 2))]; }

    std::array<T, 3> values;
};

struct Data {
    // Screens, overlays and page requests.
    static constexpr Id CONTENT_LOADING{"CONTENT_LOADING"};
    static constexpr Id CONTENT_LOGIN_INFO{"CONTENT_LOGIN_INFO"};
    static constexpr Id CONTENT_LOGIN{"CONTENT_LOGIN"};
    static constexpr Id CONTENT_JOIN{"CONTENT_JOIN"};
    static constexpr Id CONTENT_SELECT_COURSE{"CONTENT_SELECT_COURSE"};
    static constexpr Id CONTENT_BIZ_COURSE{"CONTENT_BIZ_COURSE"};
    static constexpr Id CONTENT_SELECT_WORD_KNOW{"CONTENT_SELECT_WORD_KNOW"};
    static constexpr Id CONTENT_SELECT_WORD_KNOW_VIDEO{"CONTENT_SELECT_WORD_KNOW_VIDEO"};
    static constexpr Id CONTENT_SELECT_WORD{"CONTENT_SELECT_WORD"};
    static constexpr Id CONTENT_EPISODE_WORD{"CONTENT_EPISODE_WORD"};
    static constexpr Id CONTENT_EPISODE_SKIP{"CONTENT_EPISODE_SKIP"};
    static constexpr Id CONTENT_EPISODE_SUMMARY{"CONTENT_EPISODE_SUMMARY"};
    static constexpr Id CONTENT_BOSS_COURSE{"CONTENT_BOSS_COURSE"};
    static constexpr Id CONTENT_BOSS_CLEAR{"CONTENT_BOSS_CLEAR"};
    static constexpr Id CONTENT_DAY_CLEAR{"CONTENT_DAY_CLEAR"};
    static constexpr Id CONTENT_COURSE_CLEAR{"CONTENT_COURSE_CLEAR"};
    static constexpr Id CONTENT_SETUP{"CONTENT_SETUP"};
    static constexpr Id CONTENT_MANAGEMENT{"CONTENT_MANAGEMENT"};
    static constexpr Id CONTENT_MANAGEMENT_SUMMARY{"CONTENT_MANAGEMENT_SUMMARY"};
    static constexpr Id CONTENT_MANAGEMENT_REPORT{"CONTENT_MANAGEMENT_REPORT"};
    static constexpr Id CONTENT_MY_WORD{"CONTENT_MY_WORD"};
    static constexpr Id CONTENT_MY_WORDCARD{"CONTENT_MY_WORDCARD"};
    static constexpr Id CONTENT_MY_WORDVIDEO{"CONTENT_MY_WORDVIDEO"};
    static constexpr Id CONTENT_MAIN{"CONTENT_MAIN"};
    static constexpr Id CONTENT_SELECT_MENTOR{"CONTENT_SELECT_MENTOR"};
    static constexpr Id CONTENT_MENTOR_MOV{"CONTENT_MENTOR_MOV"};
    static constexpr Id CONTENT_MENTOR_MOV_CLEAR{"CONTENT_MENTOR_MOV_CLEAR"};
    static constexpr Id CONTENT_MANAGEMENT_MENTORMOV{"CONTENT_MANAGEMENT_MENTORMOV"};

    // The learner's actions.
    static constexpr Id ACT_KNOW_WORD{"ACT_KNOW_WORD"};
    static constexpr Id ACT_SCRAP{"ACT_SCRAP"};
    static constexpr Id ACT_SETUP{"ACT_SETUP"};
    static constexpr Id ACT_RESET{"ACT_RESET"};
    static constexpr Id ACT_MENTOR_SETUP{"ACT_MENTOR_SETUP"};
    static constexpr Id ACT_VOCA_BOX{"ACT_VOCA_BOX"};

    // Time limits of the games; for the boss quiz, of each question.
    static constexpr BySpeed<Seconds> crusherTimeAry{15s, 10s, 5s};
    static constexpr BySpeed<Seconds> sliderTimeAry{15s, 10s, 5s};
    static constexpr BySpeed<Seconds> idiomTimeAry{15s, 10s, 5s};
    static constexpr BySpeed<Seconds> spinnerTimeAry{18s, 12s, 7s};
    static constexpr BySpeed<Seconds> bossTimeAry{10s, 7s, 4s};

    static constexpr QLatin1String addStorageURL{".pelinorData/"};
    static constexpr QLatin1String logFile{"xml/logInfo.xml"};

    // Navigation.
    Id currentContent;
    Id prevContent;
    Id backContent; // Where my words and sign-up return to.
    Id managementPage;

    // The service and the build.
    Xml xmlURL; // The endpoint table.
    QString version;
    QString deviceType = "AD";
    QString deviceDetail = "TEST";
    QString kovURL;
    int stageW = 1136;
    int stageH = 640;

    // The learner and the login.
    QString pIdx;
    QString mID;
    QString mPW;
    QString mName;
    QString mMobile;
    QString mInfoSMS;
    bool isLogout = false;
    bool isLogReset = false; // A sign-up has just completed.
    Xml logInfoXML;

    // The course, the day and the word. A ...Num is a position counted from 0.
    Xml selectCourse;
    int courseNum = 0;
    Xml courseGroupObj;
    int courseGroupIdx = 0;
    int subCourseNum = 0;
    QString courseIdx = "1";
    Xml selectDayInfo;
    int dayGroupNum = 0;
    int dayNum = 0;
    QString dayOrder = "1";
    QString dayType;
    Xml selectWordInfo;
    QString cellOrder = "1";
    int currentWord = -1; // Index in selectWordInfo, or -1 for none.
    QString vocaIdx;
    QString logCell; // The study record of the running episode or boss quiz.
    QString kwStr;
    QString isScraped = "N";
    int pExp = 0; // As last shown: the next count-up starts from here.
    int levelPercent = 0;

    // Settings.
    double musicVolume = 100;
    double soundVolume = 100;
    int cardAuto = 0;
    int cardSpeed = 0;
    int gameSpeed = 0;
    bool cardAutoPause = false;

    // My words.
    QString myWordListType = "1"; // "1" scrapped, "2" memorised.
    int wordType = 0;             // The entry chosen in the part-of-speech filter,
    int myWordType = 0;           // and its id; 0 for all.
    int myWordOrder = 0;
    int myWordPageNum = 1; // The first position of the next page.

    // Game results.
    int gameLife = 0;
    int bossGameWrongCount = 0;
    int bossGameComboBonus = 0;
    int bossGameMaxCombo = 0;

    // The running app.
    bool isPopup = false;
    Id popupName;
    bool isBossPopup = false;
    bool isAppActivate = true;
    bool movRepeat = false;

    // Only for components that other editions open.
    QString mentorIdx;
    QString mentorName;
    double mentorSeekTime = -1;
    QString videoType;
    Xml commonData; // A course's file list.
    QString filePath;
    int selectGroupNum = 0;
    int selectNum = 0;
    struct {
        double dispTime = 0;
        double dispTime2 = 0;
        double startX = 0;
        double startY = 0;
        double endX = 0;
        double endY = 0;
    } vocaBox; // The cue that the cue editor saves.
};

inline Data& data()
{
    static Data shared;
    return shared;
}

} // namespace pelinor
