// The build step: has the lip-sync twins of the lines written, strips
// editing-only content from a loaded hierarchy, counts what is left and logs
// running totals.

#include "Core/Source/HierarchyAndObjects/HierarchyReduction.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Core/Source/GameObjects/Actions/GroupAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/PlatformFilter.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/LipsyncBuildHook.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {

using ObjectRefs = std::vector<std::weak_ptr<IHierarchyObject>>;

Mutex g_totalsLock;
SHierarchyBuildTotals g_totals;

template <class T>
T* AsKindOf(const HierarchyObjectPtr& object) {
    if (!object || !object->IsKindOf(T::GetStaticTypeInfo().get())) return nullptr;
    return static_cast<T*>(object.get());
}

template <class T>
bool IsExactly(const IHierarchyObject& object) {
    return object.IsExactKindOf(T::GetStaticTypeInfo().get());
}

template <class T>
bool IsKind(const IHierarchyObject& object) {
    return object.IsKindOf(T::GetStaticTypeInfo().get());
}

// The object while it still belongs to its hierarchy.
HierarchyObjectPtr Alive(const std::weak_ptr<IHierarchyObject>& ref) {
    HierarchyObjectPtr object = ref.lock();
    return object && object->IsInitialized() ? object : HierarchyObjectPtr();
}

// Whether the parent has a drop-down (event) property named like the group:
// then the group holds that event's actions.
bool ParentHasEventNamed(IHierarchyObject& parent, const std::string& name) {
    const int32_t count = parent.GetPropertyCount();
    for (int32_t i = 0; i < count; ++i) {
        if (parent.GetPropertyKind(i) != kEditorDropDown) continue;
        std::shared_ptr<IProperty> property = parent.GetProperty(i);
        if (property && property->GetName() == name) return true;
    }
    return false;
}

bool IsHiddenGroup(const IHierarchyObject& object) { return object.GetTemplateFlag() && IsExactly<CGroup>(object); }

void StripGroupsAndFilters(CHierarchy& hierarchy, const ObjectRefs& refs) {
    for (const auto& ref : refs) {
        HierarchyObjectPtr object = Alive(ref);
        if (!object) continue;
        if (IsHiddenGroup(*object)) {
            if (object->GetChildCount() == 0) {
                hierarchy.DestroyObject(object);
                continue;
            }
            HierarchyObjectPtr parent = object->GetParent();
            if (parent && !ParentHasEventNamed(*parent, object->GetName())) {
                hierarchy.DestroyObject(object);
                continue;
            }
        }
        CPlatformFilter* filter = AsKindOf<CPlatformFilter>(object);
        if (filter && filter->IsRemoved()) hierarchy.DestroyObject(object);
    }
}

void StripEmptyActionContainers(CHierarchy& hierarchy, const ObjectRefs& refs) {
    for (const auto& ref : refs) {
        HierarchyObjectPtr object = Alive(ref);
        if (!object || object->GetChildCount() != 0) continue;
        if (IsExactly<CDelayAction>(*object) || IsExactly<CGroupAction>(*object)) hierarchy.DestroyObject(object);
    }
}

// Event groups dissolve into their parent: OnClick/A becomes OnClick_A, the
// form in which FireActions finds an event's actions.
void DissolveEventGroups(CHierarchy& hierarchy, const ObjectRefs& refs) {
    for (const auto& ref : refs) {
        HierarchyObjectPtr group = Alive(ref);
        if (!group || !IsHiddenGroup(*group)) continue;
        HierarchyObjectPtr parent = group->GetParent();
        if (!parent || !ParentHasEventNamed(*parent, group->GetName())) continue;
        while (group->GetChildCount() > 0) {
            HierarchyObjectPtr child = group->GetChild(0);
            CHierarchyObject* movable = CHierarchyObject::From(child);
            if (!movable) break;
            movable->Rename(group->GetName() + "_" + child->GetName());
            if (!movable->MoveTo(parent)) {
                LogError(__FILE__, __LINE__, "zk::CHierarchy::BuildHierarchy", 0, "Could not move %s out of group %s",
                         child->GetName().c_str(), group->GetName().c_str());
                break;
            }
        }
        hierarchy.DestroyObject(group);
    }
}

void ReduceTracks(CHierarchy& hierarchy, const ObjectRefs& refs) {
    for (const auto& ref : refs) {
        HierarchyObjectPtr object = Alive(ref);
        CTrack* track = object ? AsKindOf<CTrack>(object) : nullptr;
        if (track && track->ReduceKeys()) hierarchy.DestroyObject(object);
    }
}

// Lines spoken with a lip-sync widget get their files' binary twins while
// every object the reduction may remove is still there.
void BuildLipsyncFiles(const ObjectRefs& refs) {
    for (const auto& ref : refs)
        if (HierarchyObjectPtr object = Alive(ref))
            if (auto* hook = dynamic_cast<ILipsyncBuildHook*>(object.get())) hook->BuildLipsyncFiles();
}

// Keys of a plain scenario live in their tracks' data once built; keys of an
// extended scenario stay objects.
bool IsExtendedKey(IHierarchyObject& key) {
    for (HierarchyObjectPtr ancestor = key.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (IsKind<CScenarioEx>(*ancestor)) return true;
        if (IsKind<CScenario>(*ancestor)) return false;
    }
    return false;
}

void FillReport(const CHierarchy& hierarchy, const ObjectRefs& refs, int alive, int removed,
                SHierarchyBuildReport& report) {
    report.name = hierarchy.GetName();
    report.kept = alive;
    report.removed = removed;
    for (const auto& ref : refs) {
        HierarchyObjectPtr object = Alive(ref);
        if (!object) continue;
        if (IsExactly<CPanel>(*object)) {
            ++report.exactPanels;
            if (AsKindOf<CPanel>(object)->GetTextureName().empty()) ++report.panelsWithoutTexture;
        } else if (IsKind<CActionLogic>(*object)) {
            ++report.actions;
        } else if (IsKind<CCondition>(*object)) {
            ++report.conditions;
        } else if (IsKind<CKey>(*object)) {
            ++(IsExtendedKey(*object) ? report.extendedKeys : report.plainKeys);
        }
        if (IsKind<CPanel>(*object)) ++report.panels;
    }
    report.kept -= report.plainKeys;
    report.removed += report.plainKeys;
}

}  // namespace

SHierarchyBuildTotals GetHierarchyBuildTotals() {
    ScopedLock lock(g_totalsLock);
    return g_totals;
}

void CHierarchy::BuildHierarchy(SHierarchyBuildReport* report) {
    ObjectRefs refs;
    for (CHierarchyObjectIterator it(GetRoot()); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        refs.push_back(object);

    BuildLipsyncFiles(refs);
    StripGroupsAndFilters(*this, refs);
    StripEmptyActionContainers(*this, refs);
    DissolveEventGroups(*this, refs);
    ReduceTracks(*this, refs);

    const int seen = static_cast<int>(refs.size());
    int alive = 0;
    for (const auto& ref : refs)
        if (Alive(ref)) ++alive;
    const int removed = seen - alive;
    SHierarchyBuildTotals totals;
    {
        ScopedLock lock(g_totalsLock);
        g_totals.removed += removed;
        g_totals.seen += seen;
        totals = g_totals;
    }
    const int percent = totals.seen > 0 ? static_cast<int>(int64_t{totals.removed} * 100 / totals.seen) : 0;
    LogMessage(__FILE__, __LINE__, "zk::CHierarchy::BuildHierarchy", 2,
               " Removed objects: %d form %d, [TOTAL: %d from %d, %d%%]", removed, alive, totals.removed, totals.seen,
               percent);
    if (report) FillReport(*this, refs, alive, removed, *report);
}

}  // namespace zk
