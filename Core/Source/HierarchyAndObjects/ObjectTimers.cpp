// Timers of scene objects: each is a CTimer child named "Timers_" + the
// timer's name, connected to the function it calls.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/Modifier.h"
#include "Core/Source/Objects/Timer.h"

#include <algorithm>

namespace zk {
namespace {

constexpr const char* kTimerPrefix = "Timers_";
constexpr float kMinimumInterval = 0.001f;

}  // namespace

bool CHierarchyObject::SetTimer(const std::string& name, const std::string& functionName, float interval,
                                bool useFastForward, bool onUpdated, bool looped) {
    return DoSetTimer(name, GetSelf(), functionName, interval, useFastForward, onUpdated, looped);
}

bool CHierarchyObject::DoSetTimer(const std::string& name, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName, float interval, bool useFastForward, bool onUpdated,
                                  bool looped) {
    if (!m_Hierarchy || m_Hierarchy->IsEditorMode()) return false;
    KillTimer(name);
    interval = std::max(interval, kMinimumInterval);
    HierarchyObjectPtr created = m_Hierarchy->CreateObject("CTimer", kTimerPrefix + name, GetObjectSelf());
    CHierarchyObject* held = From(created);
    std::shared_ptr<CTimer> timer = held ? rtti_pointer_cast<CTimer>(held->GetSelf()) : nullptr;
    if (!timer) {
        if (created) m_Hierarchy->DestroyObject(created);
        return false;
    }
    if (!timer->ConnectUniqueTriggerTo(onUpdated ? "OnUpdated" : "OnTimer", target, functionName)) {
        m_Hierarchy->DestroyObject(created);
        return false;
    }
    timer->SetInterval(interval);
    timer->SetAutoDelete(true);
    timer->SetUseFastForward(useFastForward);
    timer->SetLooped(looped);
    timer->StartTimer();
    return true;
}

void CHierarchyObject::KillTimer(const std::string& name) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindField("Timers") : nullptr;
    std::shared_ptr<IHierarchyObjectCollection> group = CollectFieldObjects(GetObjectSelf(), field);
    if (!group) return;
    const std::string prefix = kTimerPrefix + name;
    for (int i = 0; i < group->GetCount(); ++i) {
        CHierarchyObject* entry = From(group->GetObject(i));
        std::shared_ptr<CTimer> timer = entry ? rtti_pointer_cast<CTimer>(entry->GetSelf()) : nullptr;
        // Numbered twins (Timers_Fade_1) begin with the prefix, and so do
        // longer names (Timers_FadeOut): all of them go.
        if (!timer || timer->GetName().compare(0, prefix.size(), prefix) != 0) continue;
        timer->StopTimer();
        HandToProjectForDestruction(*timer);
    }
}

std::shared_ptr<CModifier> CHierarchyObject::CreateModifier(const std::string& name, float duration) {
    if (!m_Hierarchy || m_Hierarchy->IsEditorMode()) return nullptr;
    KillTimer(name);
    duration = std::max(duration, kMinimumInterval);
    HierarchyObjectPtr created = m_Hierarchy->CreateObject("CModifier", kTimerPrefix + name, GetObjectSelf());
    CHierarchyObject* held = From(created);
    std::shared_ptr<CModifier> modifier = held ? rtti_pointer_cast<CModifier>(held->GetSelf()) : nullptr;
    if (!modifier) return nullptr;
    modifier->SetInterval(duration);
    modifier->SetAutoDelete(true);
    modifier->SetUseFastForward(true);
    return modifier;
}

}  // namespace zk
