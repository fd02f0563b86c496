// CDiaryPageGenerator: stacking entries into the page areas, cutting them
// into pages, the page shown and the owner tab's page events, and what a new
// entry gets (state image, connections, the profile's last objectives).

#include "Core/Source/GameObjects/Diary/DiaryAncestorLookup.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"

#include <algorithm>

namespace zk {

using Page = CDiaryPageGenerator::single_page;

bool Page::TryAdd(const EntryPtr& entry, const std::vector<reference_ptr<CDiaryPageGenerationArea>>& areas) {
    if (!slots.empty() && TryAddToSlot(slots.back(), entry)) return true;
    if (slots.size() >= areas.size()) return false;
    area_slot& slot = slots.emplace_back();
    slot.area = areas[slots.size() - 1];
    return TryAddToSlot(slot, entry);
}

// An entry fits while the space left is at least its height.
bool Page::TryAddToSlot(area_slot& slot, const EntryPtr& entry) {
    std::shared_ptr<CDiaryPageGenerationArea> area = slot.area.lock();
    if (!area || !entry) return false;
    const float areaHeight = area->GetHeight();
    float remaining = areaHeight;
    for (const EntryPtr& placed : slot.entries) remaining -= placed->GetHeight() + placed->m_EntryExtraSpace;
    entry->SetWidth(area->GetWidth());
    const float height = entry->GetHeight();
    if (remaining < height) return false;
    slot.entries.push_back(entry);
    entry->AttachToArea(area);
    entry->SetPosition(vec2{0.0f, areaHeight - remaining});
    return true;
}

void Page::SetVisible(bool visible) {
    for (area_slot& slot : slots)
        for (const EntryPtr& entry : slot.entries) visible ? entry->Show() : entry->Hide();
}

bool CDiaryPageGenerator::IsKnownDeleted(const objective_entry& entry) const {
    if (entry.m_Objective.IsEmpty()) return true;
    if (!entry.m_SeenObjective.expired()) return false;
    std::shared_ptr<CHierarchy> hierarchy = entry.m_SeenHierarchy.lock();
    return hierarchy && hierarchy->IsInitialized() && !hierarchy->IsFinalizing() && !hierarchy->IsEmpty();
}

// Objectives of another hierarchy that is not loaded right now cannot be
// found, yet are still the player's: they are kept, after the rest.
void CDiaryPageGenerator::SortEntries() {
    std::vector<EntryPtr> given, completed, unresolved;
    for (const EntryPtr& entry : m_Entries) {
        if (!entry) continue;
        if (std::shared_ptr<CDiaryObjective> objective = entry->GetObjective()) {
            entry->m_SeenObjective = objective;
            entry->m_SeenHierarchy = objective->GetOwnerHierarchy();
            (objective->GetState() == CDiaryObjective::kStateCompleted ? completed : given).push_back(entry);
        } else if (!IsKnownDeleted(*entry)) {
            unresolved.push_back(entry);
        }
    }
    given.insert(given.end(), completed.begin(), completed.end());
    given.insert(given.end(), unresolved.begin(), unresolved.end());
    m_Entries = std::move(given);
}

void CDiaryPageGenerator::LayoutPages() {
    if (m_Entries.empty() || m_PageAreas.empty()) return;
    if (m_SortObjectives) SortEntries();
    if (m_Pages.empty()) m_Pages.push_back(std::make_shared<single_page>());
    for (const EntryPtr& entry : m_Entries) {
        if (m_Pages.back()->TryAdd(entry, m_PageAreas)) continue;
        m_Pages.push_back(std::make_shared<single_page>());
        m_Pages.back()->TryAdd(entry, m_PageAreas);
    }
    for (size_t i = 0; i < m_Pages.size(); ++i) m_Pages[i]->SetVisible(static_cast<int32_t>(i) == m_ShownPage);
}

void CDiaryPageGenerator::ShowPage(int32_t index, int32_t previousPageCount) {
    const int32_t count = GetPageCount();
    if (count == 0) {
        if (std::shared_ptr<CDiaryTab> tab = FindOwnerTab()) {
            tab->FireActions("OnFirstPageReached");
            tab->FireActions("OnLastPageReached");
        }
        return;
    }
    if (index < 0 || index >= count) return;
    const int32_t old = m_ShownPage;
    for (int32_t i = 0; i < count; ++i) m_Pages[static_cast<size_t>(i)]->SetVisible(i == index);
    m_ShownPage = index;
    m_RequestedPage = index;
    std::shared_ptr<CDiaryTab> tab = FindOwnerTab();
    if (!tab) return;
    const int32_t last = count - 1;
    const int32_t previousLast = previousPageCount >= 0 ? previousPageCount - 1 : last;
    if ((old == last || old == previousLast) && index != last) tab->FireActions("OnLastPageLeaved");
    if (old == 0 && index != 0) tab->FireActions("OnFirstPageLeaved");
    if (index == 0) tab->FireActions("OnFirstPageReached");
    if (index == last) tab->FireActions("OnLastPageReached");
}

void CDiaryPageGenerator::PlaceStateImage(const EntryPtr& entry, const std::string& texture) {
    std::shared_ptr<CPanel> image = entry ? entry->GetStatePanel() : nullptr;
    if (!image) return;
    image->SetTextureName(texture);
    image->FitToFrame();
    const float width = image->GetWidth();
    image->SetPivot(vec2{width / 2.0f, image->GetHeight() / 2.0f});
    std::shared_ptr<CLabel> title = entry->GetTitleLabel();
    const int32_t titleHeight = title ? static_cast<int32_t>(title->GetHeight()) : 0;
    // Left of the title, centred on half its height (the title is its parent).
    image->SetPosition(vec2{static_cast<float>(-(static_cast<int32_t>(width) >> 1)),
                            static_cast<float>(titleHeight >> 1)});
    image->SetAlphaMode(1);
}

void CDiaryPageGenerator::PrepareNewEntry(const EntryPtr& entry) {
    if (!entry || m_PageAreas.empty()) return;
    m_Pages.clear();
    LayoutPages();
    PlaceStateImage(entry, m_ObjectiveNotAccomplishedImage);
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (std::shared_ptr<CDiaryObjective> objective = entry->GetObjective(); profile && objective)
        profile->AddLastObjective(objective.get());
}

void CDiaryPageGenerator::ConnectEntry(const EntryPtr& entry) {
    if (!entry) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    auto connect = [&self](const std::shared_ptr<CLabel>& label) {
        if (!label) return;
        label->ConnectUniqueTriggerTo("OnClick", self, "OnObjectiveClicked");
        label->ConnectUniqueTriggerTo("OnMouseEnter", self, "OnHintShow");
        label->ConnectUniqueTriggerTo("OnMouseLeave", self, "OnHintHide");
    };
    connect(entry->GetTitleLabel());
    if (m_DescriptionAlsoSwitches) connect(entry->GetDescriptionLabel());
}

std::shared_ptr<CDiaryTab> CDiaryPageGenerator::FindOwnerTab() { return KeepNearestAncestor(*this, m_OwnerTab); }

void CDiaryPageGenerator::Uninitialize() {
    CPanel::Uninitialize();
    m_Entries.clear();
    m_Pages.clear();
    m_OwnerTab.reset();
}

}  // namespace zk
