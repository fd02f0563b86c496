#pragma once
// IHUDMinigame: what the HUD asks of the minigame it shows. The HUD sits on
// the game floor and the minigames in their own wing, so the HUD's skip,
// guidelines and switcher buttons and the skip question reach the running
// minigame through this interface, which the minigame base implements.

#include <memory>
#include <string>

namespace zk {

class CBaseMinigame;
class CHierarchyObject;

class IHUDMinigame {
public:
    virtual ~IHUDMinigame() = default;

    // The minigame itself (the HUD hands it out as its active minigame).
    virtual std::shared_ptr<CBaseMinigame> GetHUDMinigame() = 0;
    // Skips when skipping is allowed now.
    virtual void TrySkip() = 0;
    // Shows the guidelines pop-up when hidden, hides it when shown; the
    // sender places it.
    virtual void ToggleGuidelines(const std::shared_ptr<CHierarchyObject>& sender) = 0;
    // Runs the minigame's "Location Switcher".
    virtual void UseLocationSwitcher() = 0;
    // The minigame's "Help Text".
    virtual std::string GetHelpText() = 0;
};

}  // namespace zk
