#pragma once
// A bounded run of the game, for machines without a display (scripts/run.sh)
// and for tests. Two environment variables, both optional:
//   ZARNEL_HOST_FRAMES=<n>     after the n-th rendered frame the host asks
//                              to close, as the window's close button would;
//   ZARNEL_HOST_PICTURE=<path> at that moment the last presented frame is
//                              read back from the renderer and written to
//                              the path as a PNG picture.
// Without them the game runs until the player closes it.

#include <cstdint>
#include <string>

namespace GameApp {

class HeadlessRun {
public:
    // Reads the two variables.
    HeadlessRun();

    uint64_t GetFrameLimit() const { return m_FrameLimit; }
    const std::string& GetPicturePath() const { return m_PicturePath; }
    // Called after each rendered frame with their count: true once, when
    // the limit is reached (the picture, when asked for, is then written).
    bool OnFrameRendered(uint64_t renderedFrames);

private:
    uint64_t m_FrameLimit = 0;
    std::string m_PicturePath;
    bool m_Done = false;
};

// Reads the renderer's main window back and writes it as an RGBA PNG; false
// with a log line when there is no renderer, nothing to read or the file
// cannot be written.
bool WritePresentedFrame(const std::string& path);

}  // namespace GameApp
