#pragma once
// CHoMinigameBackground: the widget that frames an HO minigame over its
// hidden-object scene. It takes the game under its attach node, shows and
// hides it with optional scenarios (pausing it while hidden, resuming it
// when shown) and can block zooming in the scenes it is used in.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHoMinigameBase;
class CScenario;

class CHoMinigameBackground : public CWidget {
    ZK_RTTI_CLASS(CHoMinigameBackground)

public:
    CHoMinigameBackground() noexcept = default;

    virtual void ShowMinigame();
    virtual void HideMinigame(bool instant);
    virtual void HideMinigame() { HideMinigame(false); }
    virtual std::shared_ptr<CHoMinigameBase> GetMinigame() const;
    virtual bool IsMinigameHidden() const { return m_MinigameHidden; }
    virtual bool IsMinigameShown() const { return !m_MinigameHidden; }
    bool IsHierarchyLocked() override;

    // Links the game and moves it under the attach node; refuses a second.
    bool AttachMinigame(const std::shared_ptr<CHoMinigameBase>& minigame);
    std::shared_ptr<CWidget> GetAttachNode() const;
    bool IsHidingHoScene() const { return m_HideHOWhenGameShown; }
    bool IsBlockingHoZooming() const { return m_BlockHOZooming; }

    // The ends of the show and hide transitions (bound methods).
    void ShowMinigameEnd();
    void HideMinigameEnd();

    reference_ptr<CWidget> m_MinigameAttachNode;  // "Minigame Attach Node"
    reference_ptr<CScenario> m_ShowScenario;      // "Show Scenario"
    reference_ptr<CScenario> m_HideScenario;      // "Hide Scenario"
    bool m_HideHOWhenGameShown = false;           // "Hide HO When Game Shown " (the stored name ends in a blank)
    bool m_BlockHOZooming = false;                // "Block HO Zooming"
    reference_ptr<CHoMinigameBase> m_Minigame;    // "Minigame"
    bool m_MinigameHidden = false;                // "Minigame Hidden"

private:
    void BlockInstance(bool blocked);

    bool m_HideOnAttach = true;
};

}  // namespace zk
