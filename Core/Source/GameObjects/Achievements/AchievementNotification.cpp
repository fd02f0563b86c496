// The container's answer to one achievement event: whether achievements are
// tracked now, the stack of contexts the player is in, every active
// achievement's verdict, and what a completion sets off (the log line, the
// completion report, the presentation queue, the platform unlock).

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char* kNotifyAchievements = "zk::CAchievementContainer::NotifyAchievements";

CAchievementContainer::SContextRecord ContainerContextOf(const SAchievementEventInfo& event) {
    return {event.sender, event.category, event.object, event.time, event.hasTime};
}

bool ContainerContextMatches(const CAchievementContainer::SContextRecord& record, const SAchievementEventInfo& event) {
    return record.category == event.category && record.object == event.object;
}

// A completion report of another achievement: what it completes is not
// reported again, which ends chains of achievements counting achievements.
bool IsCompletionReportOfAnother(const SAchievementEventInfo& event, const CAchievement& achievement) {
    return event.event == EAchievementEvent::Collect && event.category == EAchievementCategory::Achievement &&
           event.sender.get() != &achievement;
}

}  // namespace

int CAchievementContainer::NotifyAchievements(const SAchievementEventInfo& event) {
    const std::shared_ptr<CProject> project = FindOwningProject(*this);
    const int kind = project ? project->GetGameContentKind() : CProject_GameContent::kNoContentKind;
    const std::shared_ptr<CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content || !m_Enabled || (kind == CProject_GameContent::kKindExtras && !m_EnabledInExtras) ||
        !content->GetAllowAchievements())
        return kHandledLater;
    const bool tracksContext = kind != CProject_GameContent::kNoContentKind;
    bool changed = false;
    if (tracksContext && event.event == EAchievementEvent::Enter) {
        changed = EnterContext(event);
    } else if (tracksContext && event.event == EAchievementEvent::Leave && !FindOpenContext(event)) {
        // The context is not open yet: the event waits for its Enter.
        return 0;
    }
    const bool completed = AskAchievements(event, content);
    if (tracksContext && event.event == EAchievementEvent::Leave) changed = LeaveContext(event) || changed;
    PresentNextAchievement();
    return kHandled | (completed ? kSaveNeeded : 0) | (changed ? kChanged : 0);
}

bool CAchievementContainer::EnterContext(const SAchievementEventInfo& event) {
    bool pushed = false;
    if (m_ContextStack.empty() ||
        (!m_ContextStack.back().empty() && m_ContextStack.back().front().category != event.category)) {
        m_ContextStack.emplace_back();
        pushed = true;
    }
    m_ContextStack.back().push_back(ContainerContextOf(event));
    m_EnterSeen = true;
    return pushed;
}

bool CAchievementContainer::FindOpenContext(const SAchievementEventInfo& event) const {
    if (m_ContextStack.empty()) return false;
    const ContextGroup& top = m_ContextStack.back();
    return std::any_of(top.begin(), top.end(),
                       [&](const SContextRecord& record) { return ContainerContextMatches(record, event); });
}

bool CAchievementContainer::LeaveContext(const SAchievementEventInfo& event) {
    if (m_ContextStack.empty()) return false;
    ContextGroup& top = m_ContextStack.back();
    const auto found = std::find_if(
        top.begin(), top.end(), [&](const SContextRecord& record) { return ContainerContextMatches(record, event); });
    if (found != top.end()) top.erase(found);
    if (!top.empty()) return false;
    m_ContextStack.pop_back();
    return true;
}

// Every active achievement not completed yet judges the event, in the order
// they registered; true when one of them completed with it.
bool CAchievementContainer::AskAchievements(const SAchievementEventInfo& event,
                                            const std::shared_ptr<CProject_GameContent>& content) {
    const std::shared_ptr<CAchievementContainer> self = rtti_pointer_cast<CAchievementContainer>(GetSelf());
    bool completed = false;
    const AchievementList achievements = m_ActiveAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements) {
        if (!achievement || achievement->IsCompleted()) continue;
        const int32_t state = achievement->Notify(self, event);
        int32_t& stored = m_StateTable.try_emplace(achievement, EAchievementState::Pending).first->second;
        if (state != stored) {
            if (LogTakes(LogKindTrace))
                LogTrace(__FILE__, __LINE__, kNotifyAchievements, 0, "Achievement \"%s\": %s -> %s",
                         achievement->GetName().c_str(), EAchievementState::ToString(stored).c_str(),
                         EAchievementState::ToString(state).c_str());
            if (state == EAchievementState::Completed) {
                if (!IsCompletionReportOfAnother(event, *achievement)) ReportCompletion(achievement, content);
                completed = true;
            }
        }
        stored = state;
        if (state == EAchievementState::Completed) OnCompleted(achievement);
    }
    return completed;
}

// The completion travels as a new event through the project's queue, so
// achievements that count completions see it in a later delivery.
void CAchievementContainer::ReportCompletion(const std::shared_ptr<CAchievement>& achievement,
                                             const std::shared_ptr<CProject_GameContent>& content) {
    const float seconds = content ? static_cast<float>(content->GetGameTime()) * 0.001f : 0.0f;
    const HierarchyObjectPtr source = achievement->GetObjectSelf();
    NotifyAchievementEvent(source, EAchievementEvent::Collect, EAchievementCategory::Achievement, source, seconds);
}

void CAchievementContainer::OnCompleted(const std::shared_ptr<CAchievement>& achievement) {
    if (achievement->IsPresentable() && achievement->IsPresentationEnabled()) {
        m_PresentationQueue.push_back(achievement);
    } else {
        LogTrace(__FILE__, __LINE__, kNotifyAchievements, 0, "Achievement \"%s\": Presentation was disabled.",
                 achievement->GetName().c_str());
    }
    if (achievement->IsPlatformUnlockSuppressed()) return;
    const std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    const std::shared_ptr<IAchievementService> service = pack ? pack->GetAchievementService() : nullptr;
    if (service) service->UnlockAchievement(achievement->GetIdentifier());
}

}  // namespace zk
