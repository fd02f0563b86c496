// CDiaryPageGenerator: adding and completing objectives, at once or one
// after another through the object queues, with their notices, show
// scenarios and events.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

void CDiaryPageGenerator::AddObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    if (!objective) return;
    if (std::shared_ptr<CHierarchyObjectQueue> queue = m_NewObjectiveQueue.lock()) {
        const bool listed = std::any_of(m_Entries.begin(), m_Entries.end(),
                                        [&objective](const EntryPtr& entry) { return entry->IsFor(objective); });
        if (!listed)
            queue->AddToQueue(rtti_pointer_cast<CHierarchyObject>(GetSelf()), "PerformAddObjective", objective);
        return;
    }
    PerformAddObjective(objective->GetObjectSelf(), nullptr, std::string());
}

void CDiaryPageGenerator::CompleteObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    if (!objective) return;
    if (std::shared_ptr<CHierarchyObjectQueue> queue = m_CompletedObjectiveQueue.lock()) {
        queue->AddToQueue(rtti_pointer_cast<CHierarchyObject>(GetSelf()), "PerformCompletedObjective", objective);
        return;
    }
    PerformCompletedObjective(objective->GetObjectSelf(), nullptr, std::string());
}

bool CDiaryPageGenerator::QueuedAddObjective(std::shared_ptr<CHierarchyObject> object,
                                             std::shared_ptr<CHierarchyObject> caller, std::string function) {
    return PerformAddObjective(object ? object->GetObjectSelf() : nullptr,
                               caller ? caller->GetObjectSelf() : nullptr, function);
}

bool CDiaryPageGenerator::QueuedCompletedObjective(std::shared_ptr<CHierarchyObject> object,
                                                   std::shared_ptr<CHierarchyObject> caller, std::string function) {
    return PerformCompletedObjective(object ? object->GetObjectSelf() : nullptr,
                                     caller ? caller->GetObjectSelf() : nullptr, function);
}

void CDiaryPageGenerator::SetNotice(const reference_ptr<CLabel>& label, const std::string& prefix,
                                    const EntryPtr& entry) {
    std::shared_ptr<CLabel> notice = label.lock();
    if (!notice) return;
    // Two dictionary references: the prefix key and the title's key.
    notice->SetCaption("$(" + prefix + ")$(" + entry->GetTitleText() + ")");
}

bool CDiaryPageGenerator::PlayShowScenario(const reference_ptr<CScenario>& scenario, const HierarchyObjectPtr& caller,
                                           const std::string& function, const char* fallbackEvent) {
    std::shared_ptr<CScenario> original = scenario.lock();
    if (!original) {
        FireActions(fallbackEvent);
        return false;
    }
    std::shared_ptr<CScenario> copy = original->CloneFor(original->GetParent(), nullptr);
    if (!copy) return false;
    copy->SetAutoDelete(true);
    bool connected = false;
    if (CHierarchyObject* target = CHierarchyObject::From(caller))
        connected = copy->ConnectUniqueTriggerTo("OnEnd", target->GetSelf(), function);
    copy->Play();
    return connected;
}

bool CDiaryPageGenerator::PerformAddObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                                              const std::string& function) {
    std::shared_ptr<CDiaryObjective> objective = HierarchyObjectAs<CDiaryObjective>(object);
    if (!objective) return false;
    for (const EntryPtr& entry : m_Entries)
        if (entry->IsFor(objective)) return false;
    const bool hasStateImage = !m_ObjectiveNotAccomplishedImage.empty() || !m_ObjectiveAccomplishedImage.empty();
    auto self = rtti_pointer_cast<CDiaryPageGenerator>(GetSelf());
    EntryPtr entry = std::make_shared<objective_entry>(objective, self, hasStateImage);
    entry->ApplyTitleStyle(m_ActiveTitleFontStyle.lock());
    entry->ApplyDescriptionStyle(m_ActiveDescFontStyle.lock());
    entry->m_EntryExtraSpace = m_EntryExtraSpace;

    // An empty area must be strictly taller than the entry.
    bool fits = false;
    for (const reference_ptr<CDiaryPageGenerationArea>& link : m_PageAreas) {
        std::shared_ptr<CDiaryPageGenerationArea> area = link.lock();
        if (!area) continue;
        entry->SetWidth(area->GetWidth());
        if (area->GetHeight() > entry->GetHeight()) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        LogWarning(__FILE__, __LINE__, "zk::CDiaryPageGenerator::PerformAddObjective", 0,
                   "Diary objective %s is too big to fit any page area!", objective->GetName().c_str());
        // The refused entry's labels go with it: a later try makes its own.
        if (CHierarchy* hierarchy = GetHierarchyRaw()) {
            for (const std::shared_ptr<CLabel>& label : {entry->GetTitleLabel(), entry->GetDescriptionLabel()})
                if (label) hierarchy->DestroyObject(label->GetObjectSelf());
        }
        return false;
    }

    const int32_t previousPageCount = GetPageCount();
    if (m_SortObjectives)
        m_Entries.insert(m_Entries.begin(), entry);
    else
        m_Entries.push_back(entry);
    PrepareNewEntry(entry);
    ConnectEntry(entry);
    ShowPage(m_SortObjectives ? 0 : GetPageCount() - 1, previousPageCount);
    if (std::shared_ptr<CDiaryTab> tab = FindOwnerTab()) tab->AddPage(reference_ptr<CDiaryPage>());
    SetNotice(m_AddedObjectiveLabel, m_AddedObjectiveLabelPrefix, entry);

    const int32_t before = objective->GetState();
    objective->SetState(CDiaryObjective::kStateGiven);
    if (before == CDiaryObjective::kStateNotGiven) objective->FireActions("OnUnlocked");
    return PlayShowScenario(m_NewObjectiveShowScenario, caller, function, "OnObjectiveAdded");
}

bool CDiaryPageGenerator::PerformCompletedObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                                                    const std::string& function) {
    std::shared_ptr<CDiaryObjective> objective = HierarchyObjectAs<CDiaryObjective>(object);
    if (!objective) return false;
    auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                              [&objective](const EntryPtr& entry) { return entry->IsFor(objective); });
    if (found == m_Entries.end()) return false;
    const EntryPtr entry = *found;
    entry->ApplyTitleStyle(m_InactiveTitleFontStyle.lock());
    entry->ApplyDescriptionStyle(m_InactiveDescFontStyle.lock());
    SetNotice(m_CompletedObjectiveLabel, m_CompletedObjectiveLabelPrefix, entry);
    PlaceStateImage(entry, m_ObjectiveAccomplishedImage);
    const bool result = PlayShowScenario(m_CompletedObjectiveShowScenario, caller, function, "OnObjectiveCompleted");

    const int32_t before = objective->GetState();
    objective->SetState(CDiaryObjective::kStateCompleted);
    if (before == CDiaryObjective::kStateNotGiven) objective->FireActions("OnUnlocked");
    if (before != CDiaryObjective::kStateCompleted) objective->FireActions("OnCompleted");

    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->RemoveLastObjective(objective.get());
    // The shown page stays; no page events.
    m_Pages.clear();
    LayoutPages();
    return result;
}

}  // namespace zk
