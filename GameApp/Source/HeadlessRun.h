#pragma once
// A bounded run of the game, for machines without a display (scripts/run.sh)
// and for tests. Four environment variables, all optional:
//   ZARNEL_HOST_FRAMES=<n>     after the n-th rendered frame the host asks
//                              to close, as the window's close button would;
//   ZARNEL_HOST_PICTURE=<path> at that moment the last presented frame is
//                              read back from the renderer and written to
//                              the path as a PNG picture;
//   ZARNEL_HOST_WINDOW=<w>x<h> the game starts in a window of that client
//                              size instead of the mode and size the engine
//                              prefers (a screen of that shape, off-screen);
//   ZARNEL_HOST_MAP=<cheat>    after the first rendered frame the game jumps
//                              to the location whose "Cheat" text that is,
//                              as the console's "map" command does (a new
//                              game in that location).
// Without them the game runs until the player closes it.

#include <cstdint>
#include <string>

namespace GameApp {

class HeadlessRun {
public:
    // Reads the variables.
    HeadlessRun();

    uint64_t GetFrameLimit() const { return m_FrameLimit; }
    const std::string& GetPicturePath() const { return m_PicturePath; }
    const std::string& GetMapCheat() const { return m_MapCheat; }
    // The asked-for window size; false when none was asked for.
    bool GetWindowSize(int& width, int& height) const;
    // Called after each rendered frame with their count: true once, when
    // the limit is reached (the picture, when asked for, is then written).
    // After the first frame it asks for the jump of ZARNEL_HOST_MAP.
    bool OnFrameRendered(uint64_t renderedFrames);

private:
    void AskForMap();

    uint64_t m_FrameLimit = 0;
    std::string m_PicturePath;
    std::string m_MapCheat;
    bool m_MapAsked = false;
    int m_WindowWidth = 0;
    int m_WindowHeight = 0;
    bool m_Done = false;
};

// Reads the renderer's main window back and writes it as an RGBA PNG; false
// with a log line when there is no renderer, nothing to read or the file
// cannot be written.
bool WritePresentedFrame(const std::string& path);

}  // namespace GameApp
