#pragma once
// CHoMinigameBase: a puzzle built on a hidden-object scene's items that can
// be played instead of the search (the replacement game). This form keeps
// whether it is shown and whether it is paused, with the operations that
// change them; preparing, playing and winning come with the rest.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CHoMinigameBase : public CWidget {
    ZK_RTTI_CLASS(CHoMinigameBase)

public:
    CHoMinigameBase() noexcept = default;

    virtual void ShowMinigame();
    virtual void HideMinigame();
    virtual void PauseMinigame() { m_Paused = true; }
    virtual void ResumeMinigame() { m_Paused = false; }
    bool IsMinigameShown() const { return m_Shown; }
    bool IsMinigamePaused() const { return m_Paused; }

private:
    bool m_Shown = false;
    bool m_Paused = false;
};

}  // namespace zk
