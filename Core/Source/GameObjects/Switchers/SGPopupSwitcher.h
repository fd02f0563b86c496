#pragma once
// CSGPopupSwitcher: a pop-up switcher of the strategy guide: its pop-up shows
// a larger texture of its own picture, by default its own texture name
// without the suffix "_thumb".

#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"

#include <string>

namespace zk {

class CSGPopupSwitcher : public CPopupSwitcher {
    ZK_RTTI_CLASS(CSGPopupSwitcher)

public:
    CSGPopupSwitcher() noexcept = default;

    // The name without its last "_thumb" (unchanged without one).
    static std::string StripThumbSuffix(const std::string& name);

    // --- Inherited operations ---
    void OnLoad() override;
    void SwitchToTarget() override;

    std::string m_PopupTextureName;  // "Popup Texture Name"
};

}  // namespace zk
