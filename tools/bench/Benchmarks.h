// The measurements, each of which prints its rows.
#pragma once

namespace pelinor::bench {

// The real program beside a bare window, on the display and on OpenGL.
void measureProgram();

// The app on the stepped clock, drawn by the software renderer.
void measureScreens();
void measureFrames();
void measureGrowth();

// The real local service, under attack.
void measureService();

} // namespace pelinor::bench
