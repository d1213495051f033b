// Writes media files by running the ffmpeg program. Every failure throws std::runtime_error.
#pragma once

#include "Sound.h"

#include <filesystem>

namespace pelinor::soundgen {

// The file decodes to exactly the sound's length, so a loop has no gap. The exception is a length
// 1 to 46 samples past a multiple of 1152, which FFmpeg pads to 47 past: keep loops clear of those.
void writeMp3(const Sound& sound, const std::filesystem::path& file);

// A second of plain sky with a soft tone: the clip that warms up the movie player.
void writeSampleMovie(const std::filesystem::path& file);

} // namespace pelinor::soundgen
