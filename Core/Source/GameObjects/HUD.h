#pragma once
// CHUD: the game's head-up display (inventory bar, hint button, menu
// button). The HUD of the running game is the active one.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CHUD : public CWidget {
    ZK_RTTI_CLASS(CHUD)

public:
    CHUD() noexcept = default;

    void OnLoad() override;
    void Uninitialize() override;
    // Whether the player can use it now (shown and enabled).
    virtual bool IsActive() { return IsVisible() && IsEnabled(); }
    // The application came back from the background.
    virtual void OnEnterForeground() {}
};

// The HUD loaded last that is still alive; empty without one.
std::shared_ptr<CHUD> GetActiveHUD();

}  // namespace zk
