#pragma once
// CLogicObject: the base of every object the player meets in a scene. A
// panel that fires its location's event lists when the player enters and
// leaves ("OnFirstEnter", "OnEnter", "OnLeave", "OnFirstLeave"), keeps the
// first-enter state in a saved bit and marks its hierarchy visited. It also
// introduces the questions game logic asks of any scene object (active,
// usable inside the open zoom, highlightable) with their plain answers.

#include "Core/Source/Widgets/Panel.h"

#include <cstdint>
#include <memory>

namespace zk {

class CLogicObject : public CPanel {
    ZK_RTTI_CLASS(CLogicObject)

public:
    // Set until the first leave; saved with the object, so the first-time
    // lists fire once per game.
    static constexpr uint32_t kFirstEnterLeaveBit = 0x400;

    CLogicObject() noexcept { m_BoolFields |= kFirstEnterLeaveBit; }

    // --- Operations added by the class, in their order ---
    virtual bool IsActive() { return false; }
    // Inside the zoom content that is open (and active) now.
    virtual bool IsUsable();
    virtual void UseObject(bool /*take*/) {}
    virtual void UseOnObject(const std::shared_ptr<CWidget>& /*item*/) {}
    virtual void OnZoomShowed() {}
    virtual void OnZoomClosed() {}
    virtual bool IsHighlightable() { return false; }
    // A zoom content answers whether it is the zoom open now (and active).
    virtual bool IsOpenedZoom() { return false; }

    bool IsFirstEnterLeave() const { return (m_BoolFields & kFirstEnterLeaveBit) != 0; }

    // --- Inherited operations ---
    // The panel's entry, then (first time) the visited mark and
    // "OnFirstEnter", then "OnEnter".
    void EnterLocation() override;
    // (First time) "OnFirstLeave" and the bit cleared as an edited field,
    // then "OnLeave".
    void LeaveLocation() override;
    // An object left before the game was saved marks its hierarchy visited.
    void OnLoad() override;
};

}  // namespace zk
