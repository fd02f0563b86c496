#pragma once
// CHOGameHint: the hint hook of one HO game item, made by the item when it
// loads without one. Its hint is available while the item can still be
// found (and, in the scene being played, while the list shows it); giving
// it finds the item for the player.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CHOGame;
class CHOGameItem;

class CHOGameHint : public CHintLogicObjectHook {
    ZK_RTTI_CLASS(CHOGameHint)

public:
    CHOGameHint() noexcept;
    ~CHOGameHint() override;

    HierarchyObjectPtr GetHookedObject() override;
    std::string GetHookName() override;
    std::string GetHookPath() override;
    bool CheckUseHint() override;
    int32_t GetUseHintPriority() override { return 0; }
    bool ExecuteHint() override;
    bool ShowUseHint() override;
    std::shared_ptr<CHOGame> GetHintGame() const;
    std::shared_ptr<CHOGameItem> GetPickedItem() const;

    reference_ptr<CHOGameItem> m_PickedItem;  // "Picked Item"
};

}  // namespace zk
