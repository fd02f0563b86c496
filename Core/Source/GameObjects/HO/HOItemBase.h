#pragma once
// CHOItemBase: a picture the player looks for in a hidden-object scene.
// Least form: the active and found bits, the owning instance and the
// activation pair that the activate and deactivate actions call; picking,
// the flight to the inventory and the labels come with the hidden-object
// scene's own issue.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHOInstance;

class CHOItemBase : public CPanel {
    ZK_RTTI_CLASS(CHOItemBase)

public:
    static constexpr uint32_t kItemActiveBit = 0x2000;
    static constexpr uint32_t kItemFoundBit = 0x20000000;

    CHOItemBase() noexcept;

    // Marks the item active unless it is active or found already; when the
    // active hidden-object inventory runs the item's instance, the item
    // takes input again.
    virtual void ActivateItem();
    // The mirror: clears the active bit unless inactive or found; when the
    // inventory runs the item's instance, the item stops taking input.
    virtual void DeactivateItem();

    // Marks the item found, raises "On HO Item Found" and hands the item to
    // the active inventory; an item already found, without a running
    // instance or without an active inventory is refused with an error line.
    virtual void PickItem();
    // Back to unfound: shown again, input off.
    virtual void ResetItem();

    // "Item active" (bit 0x2000 of the flag word).
    bool IsActive() const { return IsItemActive(); }
    bool IsItemActive() const { return (m_BoolFields & kItemActiveBit) != 0; }
    bool IsItemFound() const { return (m_BoolFields & kItemFoundBit) != 0; }
    std::shared_ptr<CHOInstance> GetInstanceOwner() const;

    reference_ptr<CHOInstance> m_InstanceOwner;  // "InstanceOwner"

private:
    // Whether the active inventory runs the item's owner instance.
    bool IsInRunningInstance() const;
};

}  // namespace zk
