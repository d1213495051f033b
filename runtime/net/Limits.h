// What the app takes from a server before it gives up: every limit in one place, so that
// docs/protocol.md can tell a service the same numbers.
#pragma once

#include "runtime/time/Duration.h"

#include <QtGlobal>

namespace pelinor::limits {

// A reply that sends nothing for this long has failed.
inline constexpr Duration kLongestSilence = 15s;
// A movie's connection that brings nothing for this long is closed and made again: a server sends
// a movie as it plays, a little ahead, so a shorter silence already is a stall. A movie is never
// given up for want of a server.
inline constexpr Duration kLongestMovieSilence = 5s;
// However steadily its bytes come, a request has failed when it has not ended by then: a reply
// that trickles in would otherwise keep the learner waiting without a way out.
inline constexpr Duration kLongestRequest = 60s;
// A download that shows its progress may take longer; this still ends one that stalls at a crawl.
inline constexpr Duration kLongestDownload = 30min;

inline constexpr qint64 kLargestReply = 16 << 20;
inline constexpr qint64 kLargestDownload = 512 << 20;
inline constexpr qint64 kLargestMovie = 256 << 20;
// Of a sound other than music, only so much is played.
inline constexpr double kLongestSoundSeconds = 60;

// A picture whose header claims more is not decoded at all.
inline constexpr qint64 kMostPicturePixels = 4096 * 4096;
// All decoded pictures still in use together; one that would take them over is not shown.
inline constexpr qint64 kPictureBudget = 32 << 20;
// A picture that has to be decoded whole before it is shrunk, at the bytes that this takes.
inline constexpr qint64 kLargestWholeDecode = 64 << 20;

} // namespace pelinor::limits
