// The splash: it fetches the endpoint table, loads the login-info record, offers an update if
// there is one, and leads to the login screen.
#pragma once

#include "common/components/PageSprite.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

// Versions compare as whole numbers once their first "." is gone: "8.0" is 80, "8.0.1" also 80.
bool isOlderVersion(const QString& installed, const QString& newest);

class LoadingContainer : public PageSprite, public Singleton<LoadingContainer> {
public:
    LoadingContainer();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& endpoints) override;
    void loadLoginInfo();
    void holdSplash(const Xml& loginInfo);
    void checkVersion();
};

} // namespace pelinor
