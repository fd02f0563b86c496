#pragma once
// CItemV2Appearance: one look of an item of the second item system: where
// hints point, the hot spot, an optional size it imposes on an owner, and
// the actions run when the pointer enters or leaves the item showing it.
// Looks held by definitions are hidden templates; item widgets show copies.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;

class CItemV2Appearance : public CWidget {
    ZK_RTTI_CLASS(CItemV2Appearance)

public:
    CItemV2Appearance() noexcept = default;

    // The widget's own hit test (hit masks included).
    virtual bool HitTestAt(const vec2& point) { return HitTest(point); }
    // An existing hint target does not move.
    virtual void SetHintOffset(const vec2& offset) { m_HintOffset = offset; }
    virtual void SetHotspotOffset(const vec2& offset) { m_HotspotOffset = offset; }
    virtual std::shared_ptr<CHierarchyObject2D> GetHintTarget();
    virtual bool OverridesOwnerSize() { return m_OverrideOwnerSize; }
    virtual const ItemOwnerSize& GetOwnerSize() { return m_OwnerSize; }
    virtual const vec2& GetHotspotOffset() { return m_HotspotOffset; }

    // Makes the 2 x 2 "__HINT_TARGET" child at "Hint Offset" when "Hint
    // Target" does not resolve.
    void EnsureHintTarget();
    const vec2& GetHintOffset() const { return m_HintOffset; }

private:
    vec2 m_HintOffset{0.0f, 0.0f};                   // "Hint Offset"
    vec2 m_HotspotOffset{0.0f, 0.0f};                // "Hotspot Offset"
    reference_ptr<CHierarchyObject2D> m_HintTarget;  // "Hint Target"
    bool m_OverrideOwnerSize = false;                // "Override Owner Size.Enable"
    ItemOwnerSize m_OwnerSize{64, 64};               // "Override Owner Size.Width", ".Height"
};

}  // namespace zk
