/*
 * Reads and writes the learners' rows in the database. A new account gets a random salt, and its
 * digest is hashed with that before both are stored; checking a digest reads the salt back and
 * repeats the hashing. A lookup by id or login that finds no row yields nothing, but settings()
 * needs a learner that exists.
 */
#include "store/Accounts.h"

#include <QPasswordDigestor>
#include <QUuid>

namespace pelinor::service {

// The digest opens the account just as the password would, so it is kept the way a password is.
QByteArray Accounts::hash(const QByteArray& digest, const QByteArray& salt)
{
    // Neither number is stored with the hash, so changing one makes accepts() refuse the digests
    // whose hashes are already kept.
    constexpr int kRounds = 50'000;
    constexpr int kBytes = 32;
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, digest, salt, kRounds,
                                              kBytes);
}

QByteArray Accounts::newSalt()
{
    return QUuid::createUuid().toRfc4122();
}

Key Accounts::create(const SignUp& form)
{
    const QByteArray salt = newSalt();
    return create(form, {salt, hash(form.digest, salt)});
}

// Takes a hash made beforehand, so the form's own digest is not looked at.
Key Accounts::create(const SignUp& form, const Password& password)
{
    const Key id = database_.unusedKey("SELECT 1 FROM learners WHERE id = ?");
    database_.run(
        "INSERT INTO learners (id, login, password_salt, password_hash, name, mobile, wants_sms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, form.login, password.salt, password.hash, form.name, form.mobile, form.wantsSms});
    return id;
}

std::optional<Learner> Accounts::find(Key id) const
{
    const auto row = database_.row("SELECT name, experience FROM learners WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    return Learner{id, row->at(0).toString(), row->at(1).toInt()};
}

std::optional<Key> Accounts::idOf(const QString& login) const
{
    const auto row = database_.row("SELECT id FROM learners WHERE login = ?", {login});
    return row ? std::optional(Key::fromColumn(row->at(0))) : std::nullopt;
}

std::optional<Password> Accounts::password(Key id) const
{
    const auto row =
        database_.row("SELECT password_salt, password_hash FROM learners WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    return Password{row->at(0).toByteArray(), row->at(1).toByteArray()};
}

bool Accounts::accepts(Key id, const QByteArray& digest) const
{
    const auto stored = password(id);
    return stored && hash(digest, stored->salt) == stored->hash;
}

Settings Accounts::settings(Key id) const
{
    // Unlike find(), this throws if the learner has no row, by way of value().
    const auto row = database_
                         .row("SELECT music_volume, effect_volume, card_auto, card_speed, "
                              "game_speed, mentor FROM learners WHERE id = ?",
                              {id})
                         .value();
    // The positions follow the SELECT, and the values the order of the fields in Settings, so all
    // three change together.
    return {row[0].toDouble(), row[1].toDouble(), row[2].toInt(),
            row[3].toInt(),    row[4].toInt(),    row[5].toInt()};
}

void Accounts::store(Key id, const Settings& settings)
{
    database_.run("UPDATE learners SET music_volume = ?, effect_volume = ?, card_auto = ?, "
                  "card_speed = ?, game_speed = ?, mentor = ? WHERE id = ?",
                  {settings.musicVolume, settings.effectVolume, settings.cardAuto,
                   settings.cardSpeed, settings.gameSpeed, settings.mentor, id});
}

void Accounts::setExperience(Key id, int experience)
{
    database_.run("UPDATE learners SET experience = ? WHERE id = ?", {experience, id});
}

// Learners with equal experience share a rank: 50, 30, 30 and 10 come 1, 2, 2 and 4. The
// experience compared is that of the object passed, not the stored one, so after setExperience()
// an older copy still gives its old standing.
int Accounts::rank(const Learner& learner) const
{
    const auto ahead =
        database_.row("SELECT count(*) FROM learners WHERE experience > ?", {learner.experience});
    return ahead->at(0).toInt() + 1;
}

} // namespace pelinor::service
