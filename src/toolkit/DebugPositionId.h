#pragma once

// Column of the debug overlay a debug line goes to.
enum class DebugPositionId { Left = 0, Mid = 1, Right = 2, LeftMid = 3 };
