// Achievement reports of scene objects: each builds one event record and
// hands it to the sender's project, whose achievements queue it for the next
// frame.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

namespace zk {

namespace {

// The project itself reports too (map switching): its hierarchy's project is
// itself.
std::shared_ptr<CHierarchyRoot> ProjectOfSender(CHierarchyObject* sender) {
    return sender ? FindOwningProjectRoot(*sender) : nullptr;
}

void SendAchievementEvent(const HierarchyObjectPtr& sender, int32_t event, int32_t attribute, int32_t category,
                          const HierarchyObjectPtr& object, float time) {
    CHierarchyObject* from = CHierarchyObject::From(sender);
    std::shared_ptr<CHierarchyRoot> project = ProjectOfSender(from);
    if (!project) return;
    CHierarchyObject* about = CHierarchyObject::From(object);
    SAchievementEventInfo info(from->GetSelf(), category, about ? about->GetSelf() : nullptr, event, attribute);
    if (time >= 0.0f) {
        info.time = time;
        info.hasTime = true;
    }
    project->ReportAchievementEvent(info);
}

}  // namespace

void CHierarchyObject::NotifyAchievementEvent(const HierarchyObjectPtr& sender, int32_t event, int32_t category,
                                              const HierarchyObjectPtr& object, float time) {
    SendAchievementEvent(sender, event, 0, category, object, time);
}

void CHierarchyObject::NotifyAchievementValue(const HierarchyObjectPtr& sender, int32_t event, int32_t category,
                                              float time) {
    SendAchievementEvent(sender, event, 0, category, nullptr, time);
}

void CHierarchyObject::NotifyAchievementResult(const HierarchyObjectPtr& sender, int32_t event, int32_t attribute,
                                               int32_t category, const HierarchyObjectPtr& object, float time) {
    SendAchievementEvent(sender, event, attribute, category, object, time);
}

}  // namespace zk
