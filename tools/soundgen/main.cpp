// pelinor-soundgen ART_DIR: writes the packaged sounds and the sample movie under ART_DIR.

#include "Effects.h"
#include "Encoder.h"
#include "Music.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace pelinor::soundgen;

    if (argc != 2) {
        std::cerr << "Usage: pelinor-soundgen ART_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path art = argv[1];
        // Both functions have the same type, so one loop serves them. Each renders its whole set
        // before the first file of that set is written.
        for (const auto render : {renderMusic, renderEffects}) {
            for (const auto& [name, sound] : render()) {
                writeMp3(sound, art / "sound" / name);
                std::cout << name << ": " << sound.frames().size() << " samples\n";
            }
        }
        // Reached only when every sound was written. A failure ends the run at once and leaves the
        // files finished so far in place.
        writeSampleMovie(art / "video" / "sample.flv");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
