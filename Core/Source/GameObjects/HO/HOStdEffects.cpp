// The standard effects: one label per display name of the item list, its
// caption ("name k/n" for a group), colour and hover hooks, the scenarios of
// found and unavailable names, and the hand-over to the column layout.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

constexpr const char kHOEffectsNoName[] = "HO NO NAME";
constexpr const char kHOEffectsNewLabelName[] = "mojLabel";
constexpr const char kHOEffectsPlacementFunction[] = "zk::CHOStdEffects::ActualizeInventoryElementsPositions";

std::shared_ptr<CLabel> NewHOLabel(CHierarchyObject2D& area) {
    CHierarchyObject* made =
        CHierarchyObject::From(area.CreateChild(CLabel::GetStaticTypeInfo(), kHOEffectsNewLabelName));
    return made ? rtti_pointer_cast<CLabel>(made->GetSelf()) : nullptr;
}

// Crossed off: found and arrived in the inventory.
bool IsHOItemDone(const CHOItemBase& item) { return item.IsItemFound() && item.IsItemInInventory(); }

// A zoom the item lies in that is closed now.
bool IsHOItemInClosedZoom(CHOItemBase& item) {
    CHierarchyObject* zoom = CHierarchyObject::From(item.FindAncestor(CZoomContent::GetStaticTypeInfo()));
    auto* content = static_cast<CZoomContent*>(zoom);
    return content && !content->IsVisible();
}

// Not found yet and out of the player's reach: switched off, or in a closed
// zoom.
bool IsHOItemUnavailable(CHOItemBase& item) {
    return !item.IsItemFound() && (!item.IsItemActive() || IsHOItemInClosedZoom(item));
}

bool IsDictionaryKey(const std::string& name) {
    std::string translated;
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale && locale->Translate(name, translated);
}

std::string TranslateHOLabelName(const std::string& name) {
    std::string translated;
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    if (locale && locale->Translate(name, translated)) return translated;
    return name;
}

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
                LogError(__FILE__, __LINE__, kHOEffectsPlacementFunction, 0,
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
                    LogError(__FILE__, __LINE__, kHOEffectsPlacementFunction, 0,
                             "HOItemID %s has same priority as HOITemID %s! This is probably an error!", name.c_str(),
                             other.name.c_str());
        groups.push_back(SLabelGroup{name, item->GetItemPriority(), {item}});
    }
    return groups;
}

CHOStdEffects::SDressedLabel CHOStdEffects::DressLabel(const std::shared_ptr<CLabel>& label, const SLabelGroup& group,
                                                       const SHOLabelSettings& settings,
                                                       const std::shared_ptr<CHOItemBase>& found) {
    SDressedLabel dressed;
    dressed.label = label;
    label->SetNoInput(true);
    label->SetHorizontalAlign(EHorizontalAlign::Left);
    label->SetFont(settings.font);

    const size_t total = group.items.size();
    size_t left = 0;
    bool someNotFound = false;
    for (const std::shared_ptr<CHOItemBase>& item : group.items) {
        if (!IsHOItemDone(*item)) ++left;
        if (!item->IsItemFound()) someNotFound = true;
        if (IsHOItemUnavailable(*item)) dressed.unavailable = true;
        if (found && item == found) dressed.holdsFound = true;
        item->m_LabelRecord = label;
        if (std::shared_ptr<CHOItem> named = rtti_pointer_cast<CHOItem>(item)) named->SetLabel(label);
    }
    dressed.allFound = left == 0;

    // A found name is crossed off by its colour; with the colour change off
    // it keeps the look it had.
    if (left == 0 && settings.changeFoundItemLabelColor)
        label->SetColor(settings.foundItemsColor);
    else if (left > 0)
        label->SetColor(settings.notFoundItemsColor);

    if (total == 1) {
        // Display names usually come translated already; the label would
        // turn a text that is no dictionary key into an empty line.
        dressed.finalText = group.name;
        dressed.finalTextTranslated = !IsDictionaryKey(group.name);
        if (dressed.finalTextTranslated)
            label->SetTranslatedCaption(group.name);
        else
            label->SetCaption(group.name);
    } else {
        // Measured with the widest count the designers expect, so that the
        // layout does not shift as the count grows.
        const std::string name = TranslateHOLabelName(group.name);
        label->SetTranslatedCaption(name + " 0/0");
        dressed.finalText = name + " " + std::to_string(total - left) + "/" + std::to_string(total);
        dressed.finalTextTranslated = true;
    }

    std::shared_ptr<CHOInventory> inventory = GetInventory();
    std::shared_ptr<CHOInstance> instance = inventory ? inventory->GetCurrentHoInstance() : nullptr;
    if (someNotFound && instance && !instance->IsMinigameRunning()) {
        label->SetNoInput(false);
        label->ConnectUniqueTriggerTo("OnMouseEnter", inventory, "OnHoItemLabelMouseEnter");
        label->ConnectUniqueTriggerTo("OnMouseLeave", inventory, "OnHoItemLabelMouseLeave");
    }
    return dressed;
}

void CHOStdEffects::PlayLabelScenarios(const std::vector<SDressedLabel>& dressed) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    // The name just completed comes first; its scenario is told so.
    std::vector<const SDressedLabel*> completed;
    for (const SDressedLabel& entry : dressed) {
        if (!entry.allFound) continue;
        if (entry.holdsFound)
            completed.insert(completed.begin(), &entry);
        else
            completed.push_back(&entry);
    }
    if (std::shared_ptr<CScenario> scenario = inventory->m_InvItemFoundScenario.lock())
        for (const SDressedLabel* entry : completed) PlayScenarioOnTarget(scenario, entry->label, entry->holdsFound);
    if (std::shared_ptr<CScenario> scenario = inventory->m_ItemDeactivatedLabelScenario.lock())
        for (const SDressedLabel& entry : dressed)
            if (entry.unavailable) PlayScenarioOnTarget(scenario, entry.label, false);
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
    ClearTempObjects();
    m_PlacedLabels.clear();

    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    const bool prioritySorting = instance && instance->m_UsePrioritySorting;
    std::vector<SDressedLabel> dressed;
    size_t used = 0;
    for (const SLabelGroup& group : GroupByName(items, prioritySorting)) {
        std::shared_ptr<CLabel> label = used < reusable.size() ? reusable[used++] : NewHOLabel(*area);
        if (!label) continue;
        dressed.push_back(DressLabel(label, group, settings, found));
        m_PlacedLabels.push_back(SPlacedLabel{label, group.priority});
        label->AdjustWidthToText();
    }
    for (size_t i = used; i < reusable.size(); ++i) area->RemChild(reusable[i]);

    if (prioritySorting)
        std::stable_sort(m_PlacedLabels.begin(), m_PlacedLabels.end(),
                         [](const SPlacedLabel& a, const SPlacedLabel& b) { return a.priority > b.priority; });
    SetHoItemLabelPositions();
    // Centred labels keep the column width the layout gave them: fitted to
    // their text again, they would lose the centring.
    const bool centred = inventory->m_CenterHorizontalLabels;
    for (const SDressedLabel& entry : dressed) {
        if (entry.finalTextTranslated)
            entry.label->SetTranslatedCaption(entry.finalText);
        else
            entry.label->SetCaption(entry.finalText);
        if (!centred) entry.label->AdjustWidthToText();
    }

    PlayLabelScenarios(dressed);
    if (found) inventory->PlayMechanicsSound("HO_Erasing");
}

}  // namespace zk
