// The band. Each instrument renders one note that starts and ends in silence.
#pragma once

#include "Sound.h"

namespace pelinor::soundgen {

struct Note {
    double hertz;
    Seconds held;
};

using Instrument = Samples (*)(Note);

Samples bass(Note note);
Samples bell(Note note);
Samples brass(Note note);
Samples chip(Note note);
Samples marimba(Note note);
Samples pad(Note note);
Samples pluck(Note note);

// These slide into their pitch: a bubble from below, a drum from above.
Samples bubble(Note note);
Samples drum(Note note);

// These are noise, and the pitch says how bright it is.
Samples shaker(Note note);
Samples snare(Note note);
Samples swish(Note note);

} // namespace pelinor::soundgen
