// Learners: who they are, how they prove it, their settings and their experience.
#pragma once

#include "store/Database.h"

namespace pelinor::service {

struct Learner {
    int id = 0;
    QString name;
    int experience = 0; // All that was ever earned.
};

struct SignUp {
    QString login;
    QByteArray digest; // What the app sends in place of the password.
    QString name;
    QString mobile;
    bool wantsSms = false;
};

struct Settings {
    double musicVolume = 0;
    double effectVolume = 0;
    int cardAuto = 0;
    int cardSpeed = 0;
    int gameSpeed = 0;
    int mentor = 0;
};

class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    int create(const SignUp& form);
    std::optional<Learner> find(int id) const;
    std::optional<int> idOf(const QString& login) const;
    bool accepts(int id, const QByteArray& digest) const;

    Settings settings(int id) const;
    void store(int id, const Settings& settings);

    void setExperience(int id, int experience);
    int rank(const Learner& learner) const; // Equals share a rank.

private:
    Database& database_;
};

} // namespace pelinor::service
