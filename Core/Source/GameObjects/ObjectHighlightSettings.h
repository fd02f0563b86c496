#pragma once
// CObjectHighlightSettings: how interactive objects light up while the
// pointer is over them, for active elements, passive elements, zoom
// switchers and minigame objects. It draws nothing; the instance initialised
// last is the game-wide active one, reached through
// GetObjectHighlightSettings().

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

// One kind of object's hover highlight: whether it is on, how strong it is
// (it multiplies the highlight's alpha) and the seconds from no highlight to
// full highlight and back.
struct SObjectHighlightRecord {
    bool Enabled = false;
    float Intensity = 0.5f;
    float FadeInTime = 0.25f;
    float FadeOutTime = 0.25f;
};

class CObjectHighlightSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CObjectHighlightSettings)

public:
    CObjectHighlightSettings() = default;

    // Becomes the active settings; a live active instance is reported and
    // replaced.
    void Initialize(CHierarchy* hierarchy) override;
    // Leaves no active settings, whichever instance was active.
    void Uninitialize() override;

    // The groups "ActiveElement", "PasiveElement", "ZoomSwitcher" and
    // "MinigameObject", in their stored order.
    SObjectHighlightRecord m_ActiveElement;
    SObjectHighlightRecord m_PassiveElement;
    SObjectHighlightRecord m_ZoomSwitcher;
    // Its fade times are not fields: they stay 0.25 s.
    SObjectHighlightRecord m_MinigameObject{true, 1.0f, 0.25f, 0.25f};
};

// The active settings, or empty when none is initialised.
std::shared_ptr<CObjectHighlightSettings> GetObjectHighlightSettings();

}  // namespace zk
