#pragma once

#include <string>

// `--motion-bench`: how evenly a plane moving at a constant speed is drawn. A plane crosses the screen
// at 6 units a second, moved by the physics, while frames run at the --fps rate (60 unless given); its
// drawn position is read on every frame, and the per-frame displacement's mean, least and most are
// printed with its spread, once with drawing blended between steps and once drawn at the last step.
// Returns the report, one line per mode.
std::string RunMotionBench(int framesPerSecond);
