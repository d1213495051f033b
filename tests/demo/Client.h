// Talks to the service as the app does: over HTTP, at the addresses of the set-up table.
#pragma once

#include <QNetworkAccessManager>

#include <string>
#include <vector>

namespace pelinor::service {

using Texts = std::vector<std::string>;

struct Response {
    int status = 0;
    QByteArray body;

    // Each element that the XPath, relative to the root, finds.
    Texts all(const std::string& path) const;

    // The texts at one or more paths, all joined with spaces.
    template <typename... Paths>
    std::string text(Paths... paths) const
    {
        return join({join(all(paths))...});
    }

private:
    static std::string join(const Texts& texts);
};

class Client {
public:
    // What the app sends for the password "hello" with the salt "pelinorsv470".
    static constexpr auto kDigest = "wR5kS60Euk9nO%2FyFp0hEXVvCFK5VB7g414ArsZob9JM%3D";

    explicit Client(const std::string& serviceUrl);

    const Response& table() const { return table_; }
    Response get(const std::string& url);

    // Adds the pIdx of whoever logged in last, unless the query has its own.
    Response call(const std::string& endpoint, const std::string& query = {});

    Response signUp(const std::string& login);
    Response logIn(const std::string& login);

    // A day is a query such as "courseIdx=11&dayOrder=1". Both return "logCellSubIdx=...".
    std::string openEpisode(const std::string& day, int cell);
    std::string openBoss(const std::string& day);

    Response playEpisode(const std::string& day, int cell, int lives);

private:
    QNetworkAccessManager network_;
    Response table_;
    std::string learner_;
};

} // namespace pelinor::service
