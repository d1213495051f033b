/*
 * Stores and looks up learners' client addresses. Both methods pass the address through textOf, so
 * that one client is written and searched for under the same text.
 */
#include "store/KnownClients.h"

namespace pelinor::service {
namespace {

// An IPv4 address mapped into IPv6 is the same client.
QString textOf(const QHostAddress& client)
{
    bool isV4 = false;
    const quint32 v4 = client.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : client.toString();
}

} // namespace

bool KnownClients::contains(Key learner, const QHostAddress& client) const
{
    return database_
        .row("SELECT 1 FROM known_clients WHERE learner = ? AND address = ?",
             {learner, textOf(client)})
        .has_value();
}

void KnownClients::remember(Key learner, const QHostAddress& client)
{
    database_.run("INSERT OR REPLACE INTO known_clients (learner, address) VALUES (?, ?)",
                  {learner, textOf(client)});
    // Runs after the insert, so that the new row counts towards the limit: of five rows, the one
    // with the lowest position goes.
    database_.run("DELETE FROM known_clients WHERE learner = ? AND position NOT IN (SELECT "
                  "position FROM known_clients WHERE learner = ? ORDER BY position DESC LIMIT ?)",
                  {learner, learner, kPerLearner});
}

} // namespace pelinor::service
