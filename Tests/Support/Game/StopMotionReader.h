#pragma once
// Animated-image descriptions (".morlimage") read with the engine's parser
// for the stop-motion panels while the reader lives, as the game's start-up
// installs it.

namespace ZarnelTest {

class StopMotionReader {
public:
    StopMotionReader();
    ~StopMotionReader();
    StopMotionReader(const StopMotionReader&) = delete;
    StopMotionReader& operator=(const StopMotionReader&) = delete;
};

}  // namespace ZarnelTest
