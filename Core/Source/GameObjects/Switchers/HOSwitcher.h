#pragma once
// CHOSwitcher: the switcher that leads to a hidden-object close-up. It knows
// the HO games its target (and its mini-HO zoom) offers, each seen through a
// wrapper, and is active only while one of them can be played; while active
// it plays its particle effect, when the player's difficulty allows it. It
// may instead (or also) open a mini-HO zoom content on the location. It
// switches whatever its conditions say, but not with an item in hand.

#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CParticleEffect2D;
class CZoomContent;

class CHOSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CHOSwitcher)

public:
    CHOSwitcher() noexcept = default;

    // --- Operations added by the class ---
    virtual void SetMiniHoZoom(const std::shared_ptr<CZoomContent>& content);

    // "Mini Ho Zoom", locked; empty when unset or gone.
    std::shared_ptr<CZoomContent> GetMiniHoZoom() const;
    // Appends a wrapper of the HO instance (the wing of its kind wraps it).
    void AddHoInstance(const std::shared_ptr<CHierarchyObject>& instance);
    // The games known so far (collected at the first need).
    const HoInstanceWrappers& GetHoInstances();
    // Availability, particle and activation follow the games.
    void RefreshHoState();

    // "ho": starts the first valid, unfinished game of the list.
    void ExecuteCheat(const std::string& argument) override;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    bool IsActive() override;
    bool IsCloseUpSwitcher() override { return true; }
    bool IsOnDiaryMap() override { return false; }
    bool AreConditionsMet() override { return true; }
    bool ShowsCursorContextText() override { return m_ShowTooltip; }

    reference_ptr<CParticleEffect2D> m_Particle;  // "Particle"
    reference_ptr<CZoomContent> m_MiniHoZoom;     // "Mini Ho Zoom"
    bool m_ShowTooltip = false;                   // "Show tooltip"

private:
    // Once: the games of the target hierarchy and of the mini-HO zoom that
    // belong to the current kind of content, by order number.
    void CollectHoInstances();
    void SetParticle(bool on);

    HoInstanceWrappers m_HoInstances;
    bool m_Collected = false;
    // A refresh runs; a nested one (from the activation's notices) does nothing.
    bool m_Refreshing = false;
};

}  // namespace zk
