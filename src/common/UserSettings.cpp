/*
 * Copies the sound, playing and mentor settings of a reply into the sound component and Data.
 */
#include "common/UserSettings.h"

#include "common/Data.h"
#include "common/components/SoundComponent.h"

namespace pelinor {

void storeUserSettings(const Xml& reply)
{
    const auto volume = [&reply](const char* name) {
        // Volumes are held to 0 to 100: 130 in the reply sets 100.
        return std::clamp(reply["sound"][name].toNumber(), 0., 100.);
    };
    sound().setVolumes(volume("volumeBGM"), volume("volumeEffect"));
    data().cardAuto = reply["playing"]["allowMyWordAuto"].toInt();
    data().cardSpeed = reply["playing"]["speedMyWord"].toInt();
    data().gameSpeed = reply["playing"]["speedMiniGame"].toInt();
    data().mentorIdx = reply["etc"]["vocaMentor"].text();
}

} // namespace pelinor
