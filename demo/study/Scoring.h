// What a game is worth and which level the experience adds up to.
#pragma once

namespace pelinor::service {

inline constexpr int kLives = 3;
inline constexpr int kBestEpisodeScore = 100;
inline constexpr int kMaxBossQuestions = 10;

struct Level {
    int number = 1;
    int experience = 0; // Within the level.
    int needed = 0;     // To fill it.

    int percent() const { return 100 * experience / needed; }
};

struct EpisodeScore {
    int score = 0;
    int bonus = 0;

    int total() const { return score + bonus; }
};

// A boss quiz as the app reports it.
struct BossReport {
    int wrong = 0;
    int comboBonus = 0;
    int longestCombo = 0;
};

enum class Grade { S, A, B, C };

struct BossScore {
    BossReport report;
    int right = 0;
    int forRight = 0;
    int forWrong = 0; // Never above 0.
    Grade grade = Grade::C;

    int total() const;
};

Level levelAt(int totalExperience);
EpisodeScore scoreEpisode(int lives, bool firstClear);
BossScore scoreBoss(int questions, const BossReport& report);

// Whether a quiz of that many questions can end with such a report.
bool isPossible(int questions, const BossReport& report);

} // namespace pelinor::service
