// Firing the actions listed under an event, checking the conditions listed
// under a field, and property-change notification.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// Main thread only: events are never fired from two threads at once.
int g_firingDepth = 0;
std::string g_currentEventName;

template <class T>
T* AsKindOf(const HierarchyObjectPtr& object) {
    if (!object || !T::s_classTypeInfoRaw || !object->IsKindOf(T::s_classTypeInfoRaw)) return nullptr;
    return static_cast<T*>(object.get());
}

}  // namespace

std::string CHierarchyObject::GetCurrentEventName() { return g_currentEventName; }

int CHierarchyObject::GetFiringDepth() { return g_firingDepth; }

bool CHierarchyObject::FireActions(const std::string& eventName) { return FireEventActions(eventName, false); }

void CHierarchyObject::FireOnStart() {
    FireTrigger("OnStart");
    FireEventActions("OnStart", true);
}

bool CHierarchyObject::FireEventActions(const std::string& eventName, bool undeclaredToo) {
    if (g_firingDepth >= kMaxFiringDepth) {
        LogError(__FILE__, __LINE__, "zk::CHierarchyObject::FireActions", 0,
                 "Actions of %s in %s not fired: events nested deeper than %d", eventName.c_str(), GetName().c_str(),
                 kMaxFiringDepth);
        return false;
    }
    if (g_firingDepth == 0) g_currentEventName = eventName;
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindField("Events." + eventName) : nullptr;
    // Collected before the first action runs: actions that change the
    // children do not change which actions run, and removed ones stay alive.
    std::shared_ptr<IHierarchyObjectCollection> actions = field || !undeclaredToo
                                                              ? CollectFieldObjects(GetObjectSelf(), field)
                                                              : CollectGroupObjects(GetObjectSelf(), eventName);
    ++g_firingDepth;
    bool fired = false;
    for (int i = 0; i < actions->GetCount(); ++i) {
        if (CActionLogic* action = AsKindOf<CActionLogic>(actions->GetObject(i)))
            if (action->FireAction()) fired = true;
    }
    if (--g_firingDepth == 0) g_currentEventName.clear();
    return fired;
}

bool CHierarchyObject::CheckConditions(const std::string& fieldName, bool requireAll) {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindField(fieldName) : nullptr;
    std::shared_ptr<IHierarchyObjectCollection> conditions = CollectFieldObjects(GetObjectSelf(), field);
    if (conditions->GetCount() == 0) return true;
    for (int i = 0; i < conditions->GetCount(); ++i) {
        CCondition* condition = AsKindOf<CCondition>(conditions->GetObject(i));
        if (!condition) continue;
        const bool fulfilled = condition->IsFulfilled();
        if (requireAll && !fulfilled) return false;
        if (!requireAll && fulfilled) return true;
    }
    return requireAll;
}

void CHierarchyObject::FirePropertyChangeIf(const std::shared_ptr<CClassField>& field, bool notify) {
    // Plain fields (events, markers) hold no value and never count as changed.
    if (field && notify && field->GetTypeCode() > 1) OnPropertyChange(field);
}

}  // namespace zk
