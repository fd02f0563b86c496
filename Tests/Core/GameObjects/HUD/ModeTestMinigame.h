#pragma once
// A minigame registered only by the HUD mode tests: it records what the
// HUD's skip, guidelines and switcher buttons ask of it, so the tests see
// the HUD's calls through the minigame interface without playing a game.

#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

class CModeTestMinigame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CModeTestMinigame)

public:
    CModeTestMinigame() noexcept = default;

    std::shared_ptr<zk::CBaseMinigame> GetHUDMinigame() override;
    void TrySkip() override { ++trySkips; }
    void ToggleGuidelines(const std::shared_ptr<zk::CHierarchyObject>& sender) override {
        toggleSenders.push_back(sender ? sender->GetName() : std::string("(none)"));
    }
    void UseLocationSwitcher() override { ++switcherUses; }

    int trySkips = 0;
    int switcherUses = 0;
    // The name of the sender of each guidelines toggle, "(none)" for none.
    std::vector<std::string> toggleSenders;
};

}  // namespace projecttest
