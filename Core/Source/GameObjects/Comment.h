#pragma once
// Comments: the lines characters speak, shown as subtitles and, when the
// player allows it, played as voice-overs. The voice-over switch is one for
// the whole game.

namespace zk {

class CComment {
public:
    static void SetVoiceoversEnabled(bool enabled);
    static bool AreVoiceoversEnabled();
};

}  // namespace zk
