#pragma once
// The names of the sounds the sound manager really plays, in play order,
// for game tests that hear their sounds over the dummy audio driver
// (GameAudioDevice). While the recorder lives, the manager logs each play
// ("Playing sound '<name>' ..."), and the recorder reads those lines from
// the engine's logger; the manager's play log is set back afterwards.

#include "Tests/Support/LogCapture.h"

#include <string>
#include <vector>

namespace ZarnelTest {

class PlayedSounds {
public:
    PlayedSounds();
    ~PlayedSounds();
    PlayedSounds(const PlayedSounds&) = delete;
    PlayedSounds& operator=(const PlayedSounds&) = delete;

    // False without a sound manager: nothing can be heard then.
    bool IsListening() const { return m_Listening; }
    // The names of the sounds played since the start or the last Clear.
    std::vector<std::string> Names() const;
    void Clear() { m_Log.Clear(); }

private:
    zk::TestSupport::LogCapture m_Log;
    bool m_Listening = false;
    bool m_LoggedBefore = false;
};

}  // namespace ZarnelTest
