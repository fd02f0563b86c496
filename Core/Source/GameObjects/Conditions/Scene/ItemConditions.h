#pragma once
// Classes: CItemOnMapCondition, CItemInInvCondition, CItemUsedUpCondition, CItemIsCompletedCondition,
// CItemPickedCondition, CItemInBoxCondition, CIsItemPickedV2Condition Conditions on the player's items: where an
// inventory item is (in its location, in the inventory or the hand, used up), whether it is complete, whether an item
// box holds the right item and whether the player holds an item of a second-system definition. The two item-picked
// conditions also tell the hint system whether the action they guard is progress.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItem;
class CItemBox;
class CItemV2Def;

// The base of the three location tests: one "Item" and the object state it
// asks for.
class CItemLocationConditionBase : public CCondition {
public:
    bool CheckCondition() override;

protected:
    virtual bool IsInLocation(int32_t objectState) const = 0;

    reference_ptr<CItem> m_Item;  // "Item"
};

// The item still lies in its location (object state 0).
class CItemOnMapCondition : public CItemLocationConditionBase {
    ZK_RTTI_CLASS(CItemOnMapCondition)

public:
    CItemOnMapCondition() = default;

protected:
    bool IsInLocation(int32_t objectState) const override { return objectState == 0; }
};

// The item is in the inventory or in the hand (object state 1 or 2).
class CItemInInvCondition : public CItemLocationConditionBase {
    ZK_RTTI_CLASS(CItemInInvCondition)

public:
    CItemInInvCondition() = default;

protected:
    bool IsInLocation(int32_t objectState) const override { return objectState == 1 || objectState == 2; }
};

// The item has been used up (object state -1).
class CItemUsedUpCondition : public CItemLocationConditionBase {
    ZK_RTTI_CLASS(CItemUsedUpCondition)

public:
    CItemUsedUpCondition() = default;

protected:
    bool IsInLocation(int32_t objectState) const override { return objectState == -1; }
};

// "Target" is complete; without a target, the item in the hand.
class CItemIsCompletedCondition : public CCondition {
    ZK_RTTI_CLASS(CItemIsCompletedCondition)

public:
    CItemIsCompletedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CItem> m_Target;  // "Target"
};

// The player holds "Item" in the hand.
class CItemPickedCondition : public CCondition {
    ZK_RTTI_CLASS(CItemPickedCondition)

public:
    CItemPickedCondition() = default;
    bool CheckCondition() override;
    // 2 for a bad-item condition, 1 when the item resolves and the condition
    // is not reversed, else 0; whether the item is held does not matter.
    int GetGameProgressionStatus() override;

    // Read by the inventory's give-every-item cheat and by active elements
    // gathering the items their actions accept.
    std::shared_ptr<CItem> GetItem() const;
    bool IsBadItemCondition() const { return m_IsBadItemCondition; }

private:
    reference_ptr<CItem> m_Item;        // "Item"
    bool m_IsBadItemCondition = false;  // "Is bad Item condition"
};

// The box holds "Item"; without an item, the box's own good-item test. A
// missing box answers plain false (so a reversed condition is fulfilled).
class CItemInBoxCondition : public CCondition {
    ZK_RTTI_CLASS(CItemInBoxCondition)

public:
    CItemInBoxCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CItem> m_Item;        // "Item"
    reference_ptr<CItemBox> m_ItemBox;  // "ItemBox"
};

// The item instance the player holds is of "Item Definition".
class CIsItemPickedV2Condition : public CCondition {
    ZK_RTTI_CLASS(CIsItemPickedV2Condition)

public:
    CIsItemPickedV2Condition() = default;
    bool CheckCondition() override;
    // As the item-picked condition's, with "Not GPA" and "Item Definition".
    int GetGameProgressionStatus() override;

private:
    reference_ptr<CItemV2Def> m_ItemDefinition;  // "Item Definition"
    bool m_NotGpa = false;                       // "Not GPA"
};

}  // namespace zk
