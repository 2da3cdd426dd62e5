#pragma once

class Scene;

// The backgrounds viewer (`--scene backgrounds`): every picture set in turn, each scrolling for
// BackgroundsViewer::kSetSeconds: at full speed, then slowing to a stop as before a boss, with a few
// play pieces on top to judge how well they read against it. The caption names the set and speed.
void BuildBackgroundsViewerScene(Scene& scene);

namespace BackgroundsViewer {
constexpr float kSetSeconds = 5;
constexpr float kFullSpeedSeconds = 3;
constexpr float kSlowDownSeconds = 1.5f;
}  // namespace BackgroundsViewer
