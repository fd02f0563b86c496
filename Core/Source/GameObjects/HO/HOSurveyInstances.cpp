// CHOSurvey and the hidden-object switchers of its location: every target
// with objects left but no instance to play them gets a survey instance.
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace zk {

namespace {

constexpr const char kSurveyInstancePrefix[] = "Survey_";
constexpr const char kSurveySwitcherCheat[] = "ho";
// A survey instance lists at most this many rows of labels.
constexpr int64_t kSurveyLabelRows = 3;

template <class T>
std::vector<std::shared_ptr<T>> SurveyObjectsOf(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::vector<std::shared_ptr<T>> objects;
    if (CHierarchyObject* root = hierarchy ? CHierarchyObject::From(hierarchy->GetExistingRoot()) : nullptr)
        root->CollectDescendants(objects);
    return objects;
}

}  // namespace

std::pair<int32_t, int32_t> CHOSurvey::GetFoundItemsCount(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::pair<int32_t, int32_t> counts{0, 0};
    for (const std::shared_ptr<CHOItemBase>& item : SurveyObjectsOf<CHOItemBase>(hierarchy)) {
        if (item->IsItemFound()) ++counts.first;
        ++counts.second;
    }
    return counts;
}

void CHOSurvey::RefreshSwitchers(bool keepExisting) {
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    for (const std::shared_ptr<CHOSwitcher>& switcher : SurveyObjectsOf<CHOSwitcher>(own))
        if (EnsureSurveyInstance(switcher->GetTargetHierarchy(), keepExisting, switcher))
            switcher->ExecuteCheat(kSurveySwitcherCheat);
}

bool CHOSurvey::EnsureSurveyInstance(const std::shared_ptr<CHierarchy>& hierarchy, bool keepExisting,
                                     const std::shared_ptr<CHOSwitcher>& switcher) {
    if (!hierarchy) return false;
    const auto [found, total] = GetFoundItemsCount(hierarchy);
    if (found >= total) return false;
    int32_t highestOrder = 0;
    bool any = false;
    for (const std::shared_ptr<CHOInstance>& instance : SurveyObjectsOf<CHOInstance>(hierarchy)) {
        highestOrder = any ? std::max(highestOrder, instance->GetOrderNumber()) : instance->GetOrderNumber();
        any = true;
        if (instance->IsActive()) return true;
        if (!instance->IsFinished(false) && instance->IsInCurrentContent()) return true;
    }
    if (keepExisting) return true;

    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    const std::string fileName = project ? project->GetHierarchyFileName(hierarchy) : std::string();
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy->CreateObject(CHOInstance::GetStaticTypeInfo(), kSurveyInstancePrefix + fileName, nullptr));
    std::shared_ptr<CHOInstance> instance = made ? rtti_pointer_cast<CHOInstance>(made->GetSelf()) : nullptr;
    if (!instance) return false;
    instance->m_OrderNumber = highestOrder < INT32_MAX ? highestOrder + 1 : highestOrder;
    instance->SetNoInput(true);
    std::shared_ptr<CHOInventory> inventory = instance->GetHoInventory();
    if (inventory) {
        const int64_t left = static_cast<int64_t>(total) - found;
        const int64_t most = kSurveyLabelRows * static_cast<int64_t>(inventory->m_MaxLabelColumnsCount);
        instance->m_RequiredItemsCount = static_cast<int32_t>(std::min(left, most));
    }
    if (switcher) switcher->AddHoInstance(instance);
    return static_cast<bool>(inventory);
}

}  // namespace zk
