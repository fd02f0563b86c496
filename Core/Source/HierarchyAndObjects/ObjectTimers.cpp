// Timers of scene objects: each is a CTimer child named "Timers_" + the
// timer's name, connected to the function it calls.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/Modifier.h"
#include "Core/Source/Objects/Timer.h"

#include <algorithm>
#include <cctype>

namespace zk {
namespace {

constexpr const char* kTimerPrefix = "Timers_";
constexpr float kMinimumInterval = 0.001f;

// Whether a child name belongs to the timer: the timer's own name, or the
// numbered variant the hierarchy gives a second timer of the same name
// (Timers_Fade_1). Timers whose names merely start alike (Timers_FadeOut)
// are other timers and are left alone.
bool IsTimerOfName(const std::string& childName, const std::string& prefix) {
    if (childName.compare(0, prefix.size(), prefix) != 0) return false;
    if (childName.size() == prefix.size()) return true;
    if (childName[prefix.size()] != '_' || childName.size() == prefix.size() + 1) return false;
    return std::all_of(childName.begin() + static_cast<std::ptrdiff_t>(prefix.size()) + 1, childName.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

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
        if (!timer || !IsTimerOfName(timer->GetName(), prefix)) continue;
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
