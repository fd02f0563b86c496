// The standard effects: one label per display name of the item list, its
// caption ("name k/n" for a group), colour and hover hooks, and the column
// layout of the labels inside the "Labels area".

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char kHOEffectsNoName[] = "HO NO NAME";
constexpr const char kHOEffectsNewLabelName[] = "mojLabel";

std::shared_ptr<CLabel> NewLabel(CHierarchyObject2D& area) {
    CHierarchyObject* made =
        CHierarchyObject::From(area.CreateChild(CLabel::GetStaticTypeInfo(), kHOEffectsNewLabelName));
    return made ? rtti_pointer_cast<CLabel>(made->GetSelf()) : nullptr;
}

bool IsHOItemDone(const CHOItemBase& item) { return item.IsItemFound() && item.IsItemInInventory(); }

}  // namespace

CHOStdEffects::~CHOStdEffects() = default;

std::vector<CHOStdEffects::SLabelGroup> CHOStdEffects::GroupByName(const ItemList& items, bool prioritySorting) {
    std::vector<SLabelGroup> groups;
    for (const std::shared_ptr<CHOItemBase>& item : items) {
        if (!item) continue;
        std::string name = item->GetDisplayName();
        if (name.empty()) name = kHOEffectsNoName;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const SLabelGroup& g) { return g.name == name; });
        if (group != groups.end()) {
            if (prioritySorting && group->priority != item->GetItemPriority()) {
                LogError(__FILE__, __LINE__, "zk::CHOStdEffects::ActualizeInventoryElementsPositions", 0,
                         "HOItem with same ID = %s have different priority! Last object priority will be taken.",
                         name.c_str());
                group->priority = item->GetItemPriority();
            }
            group->items.push_back(item);
            continue;
        }
        if (prioritySorting)
            for (const SLabelGroup& other : groups)
                if (other.priority == item->GetItemPriority())
                    LogError(__FILE__, __LINE__, "zk::CHOStdEffects::ActualizeInventoryElementsPositions", 0,
                             "HOItemID %s has same priority as HOITemID %s! This is probably an error!", name.c_str(),
                             other.name.c_str());
        groups.push_back(SLabelGroup{name, item->GetItemPriority(), {item}});
    }
    return groups;
}

void CHOStdEffects::DressLabel(const std::shared_ptr<CLabel>& label, const SLabelGroup& group,
                               const SHOLabelSettings& settings) {
    label->SetNoInput(true);
    label->SetHorizontalAlign(static_cast<EHorizontalAlign::TYPE>(0));
    label->SetFont(settings.font);
    const size_t total = group.items.size();
    size_t left = 0;
    for (const std::shared_ptr<CHOItemBase>& item : group.items) {
        if (!IsHOItemDone(*item)) ++left;
        if (std::shared_ptr<CHOItem> named = rtti_pointer_cast<CHOItem>(item)) named->SetLabel(label);
    }
    // A found name is crossed off by its colour; with the colour change off
    // it keeps the look it had.
    if (left == 0 && settings.changeFoundItemLabelColor)
        label->SetColor(settings.foundItemsColor);
    else if (left > 0)
        label->SetColor(settings.notFoundItemsColor);
    if (total == 1)
        label->SetCaption(group.name);
    else
        label->SetTranslatedCaption(group.name + " " + std::to_string(total - left) + "/" + std::to_string(total));
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    std::shared_ptr<CHOInstance> instance = inventory ? inventory->GetCurrentHoInstance() : nullptr;
    if (left > 0 && instance && !instance->IsMinigameRunning()) {
        label->SetNoInput(false);
        label->TryConnectUniqueTriggerTo("OnMouseEnter", inventory, "OnHoItemLabelMouseEnter");
        label->TryConnectUniqueTriggerTo("OnMouseLeave", inventory, "OnHoItemLabelMouseLeave");
    }
    label->AdjustWidthToText();
}

void CHOStdEffects::ActualizeInventoryElementsPositions(const ItemList& items,
                                                        const std::shared_ptr<CHOItemBase>& found,
                                                        const SHOLabelSettings& settings, const std::string&) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    std::shared_ptr<CHierarchyObject2D> area = inventory->m_LabelsArea.lock();
    if (!area) area = inventory;
    std::vector<std::shared_ptr<CLabel>> reusable;
    for (CHierarchyObject* child : area->GetChildren())
        if (std::shared_ptr<CLabel> label = rtti_pointer_cast<CLabel>(child->GetSelf())) reusable.push_back(label);
    HighlightLabel(nullptr);
    m_PlacedLabels.clear();
    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    const bool prioritySorting = instance && instance->m_UsePrioritySorting;
    size_t used = 0;
    for (const SLabelGroup& group : GroupByName(items, prioritySorting)) {
        std::shared_ptr<CLabel> label = used < reusable.size() ? reusable[used++] : NewLabel(*area);
        if (!label) continue;
        DressLabel(label, group, settings);
        label->SetVisible(true);
        m_PlacedLabels.push_back(SPlacedLabel{label, group.priority});
    }
    for (size_t i = used; i < reusable.size(); ++i) area->RemChild(reusable[i]);
    SetHoItemLabelPositions();
    if (found) inventory->PlayMechanicsSound("HO_Erasing");
}

// Least form: one label under the other at the inventory's line spacing.
void CHOStdEffects::SetHoItemLabelPositions() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    float y = 0.0f;
    for (const SPlacedLabel& placed : m_PlacedLabels) {
        placed.label->SetPosition(vec2{0.0f, y});
        y += placed.label->GetHeight() * (1.0f + inventory->m_MinLineSpacing);
    }
}

}  // namespace zk
