#pragma once
// CMinigameSwitcher: the switcher that leads to a puzzle close-up. It shows
// the close-up cursor, switches whatever its conditions say and also with an
// item in hand, is not on the diary map, and may switch its glimmering off
// after the first visit.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CMinigameSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CMinigameSwitcher)

public:
    CMinigameSwitcher() noexcept = default;

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void DoSwitchTarget() override;
    bool IsCloseUpSwitcher() override { return true; }
    bool IsOnDiaryMap() override { return false; }
    bool AreConditionsMet() override { return true; }
    bool CanBeUsed() override { return true; }
};

}  // namespace zk
