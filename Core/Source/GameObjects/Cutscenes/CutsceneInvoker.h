#pragma once
// CCutsceneInvoker: the full-screen widget that plays a cut-scene. This form
// keeps what the project's back key relies on: whether it plays, whether the
// back key may skip it ("Skip on back button" and a visible custom skip
// button), and skipping, which a fast-forward of the invoker does too. The
// steps it plays and the HUD's black bars come with the rest of the class.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CCutsceneInvoker : public CWidget {
    ZK_RTTI_CLASS(CCutsceneInvoker)

public:
    CCutsceneInvoker() noexcept = default;

    virtual bool IsPlaying() { return m_Playing; }
    // Starts playing; "Already played" is set and "OnCutscenePlay" fires.
    virtual void PlayCutscene();
    // Ends the play at once ("OnFinished", then the "OnSkip" actions).
    virtual void SkipCutscene();
    virtual void FinishCutscene();
    // Stops what the play set up and fires "OnFinished".
    virtual void DoStop();

    bool IsBusy(float& remainingTime) override;
    // A playing invoker skips to its end.
    void FastForward() override;

    bool GetSkipOnBackButton() const { return m_SkipOnBackButton; }
    bool IsAlreadyPlayed() const { return m_AlreadyPlayed; }
    // "Custom skip button" resolves to a visible widget.
    bool IsCustomSkipButtonVisible() const;

    bool m_SkipOnBackButton = true;             // "Skip on back button"
    reference_ptr<CWidget> m_CustomSkipButton;  // "Custom skip button"
    bool m_AlreadyPlayed = false;               // "Already played"

private:
    bool m_Playing = false;
};

}  // namespace zk
