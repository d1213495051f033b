// The measurements, each of which prints its rows.
#pragma once

namespace pelinor::bench {

// The real program beside a bare window, on the display and on OpenGL.
void measureProgram();

} // namespace pelinor::bench
