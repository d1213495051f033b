#include "study/Scoring.h"

#include <algorithm>
#include <array>

namespace pelinor::service {
namespace {

// Even ten lost games fill the first level, so everyone levels up on the first day.
constexpr std::array<int, kLives + 1> kScoreByLives{20, 50, 80, kBestEpisodeScore};
constexpr int kFirstLevel = 200;
constexpr int kLevelGrowth = 100;

constexpr int kFlawlessBonus = 10;
constexpr int kRightAnswer = 10;
constexpr int kWrongAnswer = -2;

Grade gradeFor(int percentRight)
{
    if (percentRight == 100)
        return Grade::S;
    if (percentRight >= 80)
        return Grade::A;
    return percentRight >= 60 ? Grade::B : Grade::C;
}

} // namespace

int BossScore::total() const
{
    return std::max(0, forRight + forWrong + report.comboBonus);
}

Level levelAt(int totalExperience)
{
    Level level{.experience = totalExperience, .needed = kFirstLevel};
    while (level.experience >= level.needed)
        level = {level.number + 1, level.experience - level.needed, level.needed + kLevelGrowth};
    return level;
}

EpisodeScore scoreEpisode(int lives, bool firstClear)
{
    return {kScoreByLives.at(lives), firstClear && lives == kLives ? kFlawlessBonus : 0};
}

BossScore scoreBoss(int questions, const BossReport& report)
{
    const int right = questions - report.wrong;
    return {report, right, right * kRightAnswer, report.wrong * kWrongAnswer,
            gradeFor(100 * right / questions)};
}

bool isPossible(int questions, const BossReport& report)
{
    const int right = questions - report.wrong;
    // In a quiz this short, the app pays n - 1 for the nth right answer in a row.
    const int bestBonus = right * (report.longestCombo - 1) / 2;
    return right >= 0 && report.longestCombo <= right &&
           report.comboBonus <= std::max(0, bestBonus);
}

} // namespace pelinor::service
