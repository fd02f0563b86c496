#pragma once
// CHOItemBase: a picture the player looks for in a hidden-object scene. It
// keeps whether it is active, found and in the inventory (bits of the flag
// word, saved with the game), the instance that owns it, how hard it is to
// find and how it sorts among the labels. The player picks it by click,
// touch or the gamepad action "PickHO"; the active inventory then takes it.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHOInstance;

class CHOItemBase : public CPanel {
    ZK_RTTI_CLASS(CHOItemBase)

public:
    static constexpr uint32_t kItemActiveBit = 0x2000;
    static constexpr uint32_t kItemFoundBit = 0x20000000;
    static constexpr uint32_t kItemInInventoryBit = 0x40000000;

    CHOItemBase() noexcept;
    ~CHOItemBase() override;

    // --- Inherited operations ---
    void OnLoad() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    // The widget hit test with the project's minimal item size.
    bool HitTest(const vec2& point) override;

    // --- Operations added by the class, in their order ---
    // The name shown and compared: the object's own name here.
    virtual const std::string& GetDisplayName() const;
    // The global point the found item flies to: its own position here.
    virtual vec2 GetPositionInInventory();
    virtual std::shared_ptr<CWidget> GetLabel() const { return nullptr; }
    // Input follows the active bit; the first start fires "OnHoSceneStarted".
    virtual void OnInstanceStarted(bool firstTime);
    virtual bool IsInMiniZoom() const;
    virtual bool IsFrogItem() const { return false; }
    virtual vec2 GetHintOffset() const { return vec2{0.0f, 0.0f}; }
    // Where hints point at the item: its absolute position moved by its
    // hint offset.
    vec2 GetHintPoint();
    virtual void OnPicked() {}

    virtual void ActivateItem();
    virtual void DeactivateItem();
    // Bound method "PickItem".
    virtual void PickItem();
    // Bound method "PerformOnFinishedFlightToInventory".
    void PerformOnFinishedFlightToInventory();
    // Back to unfound: shown again, input off, label record cleared.
    virtual void ResetItem();
    void SetInstanceOwner(const std::shared_ptr<CHOInstance>& instance);

    bool IsItemActive() const { return (m_BoolFields & kItemActiveBit) != 0; }
    bool IsItemFound() const { return (m_BoolFields & kItemFoundBit) != 0; }
    bool IsItemInInventory() const { return (m_BoolFields & kItemInInventoryBit) != 0; }
    std::shared_ptr<CHOInstance> GetInstanceOwner() const;
    int32_t GetItemDifficulty() const { return m_ItemDifficulty; }
    uint32_t GetItemPriority() const { return m_ItemPriority; }
    const std::string& GetHintImage() const { return m_HintImage; }

    int32_t m_ItemDifficulty = 0;                // "Item difficulty"
    std::string m_HintImage;                     // "Hint image"
    reference_ptr<CHOInstance> m_InstanceOwner;  // "InstanceOwner"
    uint32_t m_ItemPriority = 0;                 // "Item priority"

    // The label the item occupies in the inventory's list, with its slot
    // and label state; set by the inventory's effects, cleared on reset.
    std::weak_ptr<CWidget> m_LabelRecord;
    int32_t m_LabelSlot = 0;
    int32_t m_LabelState = 0;
};

}  // namespace zk
