#pragma once
// Comments: the lines characters speak, shown as subtitles and, when the
// player allows it, played as voice-overs. The voice-over switch is one for
// the whole game.

#include <memory>

namespace zk {

class CSoundInstance;
class CVisibleObject;

class CComment {
public:
    // Switching voice-overs off pauses the voice that is speaking; switching
    // them on resumes it.
    static void SetVoiceoversEnabled(bool enabled);
    static bool AreVoiceoversEnabled();
    // The voice of the comment that speaks now (kept weakly: it ends by
    // itself).
    static void SetCurrentCommentSound(const std::shared_ptr<CSoundInstance>& voice);
    // Pauses (true) or resumes (false) the speaking voice; lower first sets
    // its level to 0.5. Nothing without a speaking voice.
    static void PauseCurrentCommentSound(bool pause, bool lower);

    // A comment joins the list of live comments as it loads (kept weakly);
    // HideAll hides every one still alive. Main thread only.
    static void AddLiveComment(const std::shared_ptr<CVisibleObject>& comment);
    static void HideAll();
};

}  // namespace zk
