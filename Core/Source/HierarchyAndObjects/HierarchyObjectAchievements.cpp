// Achievement reports of scene objects: each builds one event record and
// hands it to the achievements of the sender's project, which queue it for
// the next frame.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"

namespace zk {

namespace {

// The project itself reports too (map switching): it is its own project.
std::shared_ptr<CProject_Achievements> AchievementsOfSender(CHierarchyObject* sender) {
    if (!sender) return nullptr;
    std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(sender->GetSelf());
    if (!project) project = FindOwningProject(*sender);
    return project ? project->GetAchievements() : nullptr;
}

void SendAchievementEvent(const HierarchyObjectPtr& sender, int32_t event, int32_t attribute, int32_t category,
                          const HierarchyObjectPtr& object, float time) {
    CHierarchyObject* from = CHierarchyObject::From(sender);
    std::shared_ptr<CProject_Achievements> achievements = AchievementsOfSender(from);
    if (!achievements) return;
    CHierarchyObject* about = CHierarchyObject::From(object);
    SAchievementEventInfo info(from->GetSelf(), category, about ? about->GetSelf() : nullptr, event, attribute);
    if (time >= 0.0f) {
        info.time = time;
        info.hasTime = true;
    }
    achievements->Notify(info);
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
