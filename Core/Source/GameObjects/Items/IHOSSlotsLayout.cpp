// The list row of an interactive hidden-object scene: one clone of the
// inventory's slot template per item of the running scene, in equal cells
// across the inventory, each carrying the IHOS item slot that takes the item.

#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIHOSSlotsLayout, CItemInvSlotsLayout, 0)

namespace {

constexpr char kIHOSLayoutCloneNameFormat[] = "__Slot_%03d";
constexpr char kIHOSLayoutSlotName[] = "InvItemSlot";

std::string IHOSLayoutCloneName(int32_t index) {
    char name[32];
    std::snprintf(name, sizeof(name), kIHOSLayoutCloneNameFormat, static_cast<int>(index));
    return name;
}

}  // namespace

bool CIHOSSlotsLayout::GenerateSlots() {
    std::shared_ptr<CIHOSInventory> inventory = rtti_pointer_cast<CIHOSInventory>(GetInventory());
    if (!inventory) return false;
    const float height = inventory->GetHeight();
    const float width = inventory->GetWidth();
    std::shared_ptr<CWidget> slotTemplate = inventory->GetSlotTemplate();
    if (!slotTemplate) return false;
    const int32_t count = inventory->GetItemsCount();
    if (count <= 0) return true;
    const float step = width / static_cast<float>(count);
    const vec2 pivot = inventory->GetPivot();
    const std::shared_ptr<CWidget> self = rtti_pointer_cast<CWidget>(GetSelf());
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<CWidget> clone = CloneObject<CWidget>(slotTemplate, self);
        if (!clone) continue;
        clone->Rename(IHOSLayoutCloneName(i));
        clone->SetNoInput(true);
        clone->SetPivotInCenter(true);
        // The centre of the i-th of the equal cells, vertically centred, with
        // the inventory's pivot as the origin.
        clone->SetPosition(vec2{static_cast<float>(i) * step + step * 0.5f - pivot.x, height * 0.5f - pivot.y});
        std::shared_ptr<CIHOSItemSlot> slot = clone->CreateChildAs<CIHOSItemSlot>(kIHOSLayoutSlotName);
        if (!slot) continue;
        m_Slots.push_back(reference_ptr<CItemV2Owner>(slot));
        // The slot covers its clone.
        slot->SetWidth(clone->GetWidth());
        slot->SetHeight(clone->GetHeight());
        slot->SetPivotInCenter(true);
        slot->SetPosition(vec2{0.0f, 0.0f});
        slot->SetInventory(inventory);
    }
    return true;
}

}  // namespace zk
