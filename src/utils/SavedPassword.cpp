#include "utils/SavedPassword.h"

#include "runtime/device/Device.h"

namespace pelinor {
namespace {

constexpr auto kEntry = "login";

} // namespace

void SavedPassword::fetch()
{
    device().credentials().read(*this, kEntry, [this](const QString& saved) {
        value_ = saved;
        dispatch(FETCHED);
    });
}

void SavedPassword::store(const QString& password)
{
    cancelJobs(); // A fetch still under way would bring back the old one.
    value_ = password;
    if (password.isEmpty())
        device().credentials().remove(kEntry);
    else
        device().credentials().write(kEntry, password);
}

} // namespace pelinor
