#pragma once
// CFullscreenZoomSwitcher: a location switcher whose target is a whole
// hierarchy shown as a full-screen zoom. It opens even with an item in hand,
// counts as a close-up, is not on the diary map, and may switch its
// glimmering off after the first visit; the full-screen zoom logic
// deactivates it when the zoom's counter runs out.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"

namespace zk {

class CFullscreenZoomSwitcher : public CLocationSwitcher {
    ZK_RTTI_CLASS(CFullscreenZoomSwitcher)

public:
    CFullscreenZoomSwitcher() noexcept = default;

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    bool CanBeUsed() override { return true; }
    bool IsCloseUpSwitcher() override { return true; }
    bool IsOnDiaryMap() override { return false; }
    void DoSwitchTarget() override;
};

}  // namespace zk
