// The moving picture of a word's movie: the word's emoji acts between two others on a backdrop.
// All of it keeps clear of the app's buttons along the top and its script along the bottom.
#pragma once

#include "media/MovieTiming.h"

#include <QImage>

namespace pelinor::service {

class Scene {
public:
    static constexpr QSize kSize{1136, 640};

    explicit Scene(const Word& word);

    QImage frame(Seconds time) const;

private:
    Motion motion_;
    MovieTiming timing_;
    QImage backdrop_;
    QImage drift_; // Clouds, stars or snow, sliding over the backdrop.
    QImage actor_;
    QImage left_;
    QImage right_;
};

} // namespace pelinor::service
