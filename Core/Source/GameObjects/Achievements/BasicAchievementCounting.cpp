// CBasicAchievement: counting an accepted event (order, instance time, the
// sliding overall window), the start times, the play time of the
// hidden-object scene or minigame an event is about, and what the finish
// kinds read of the container and of hidden-object minigames.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char* kBasicHandle = "zk::CBasicAchievement::DoHandleAcceptedState";

// The play time (milliseconds) of an object of the kinds the category
// counts; false when the object is none of them.
bool FindPlayTime(const std::shared_ptr<CRttiClass>& object, int32_t category, int32_t& playTime) {
    if (!object) return false;
    if (category == EAchievementCategory::HiddenObject) {
        if (std::shared_ptr<CHOInstance> scene = rtti_pointer_cast<CHOInstance>(object)) {
            playTime = scene->GetPlayTime();
            return true;
        }
        return false;
    }
    if (category != EAchievementCategory::Minigame) return false;
    if (std::shared_ptr<CHoMinigameBase> hoGame = rtti_pointer_cast<CHoMinigameBase>(object)) {
        playTime = hoGame->GetPlayTime();
        return true;
    }
    if (std::shared_ptr<CBaseMinigame> game = rtti_pointer_cast<CBaseMinigame>(object)) {
        playTime = game->GetPlayTime();
        return true;
    }
    return false;
}

}  // namespace

int32_t CBasicAchievement::DoHandleAcceptedState(const std::shared_ptr<CAchievementContainer>& /*container*/,
                                                 const SAchievementEventInfo& event, bool newInstance) {
    const int32_t next = m_RepetitionCount + 1;
    if (m_InOrder) {
        // Entry 0 is never used: the n-th repetition comes from entry n.
        if (next >= static_cast<int32_t>(m_EventObjects.size())) {
            LogError(__FILE__, __LINE__, kBasicHandle, 0,
                     "%s: Invalid achievement repetition count. List of event object is incomplete or repetition "
                     "count is too high.",
                     GetName().c_str());
            ResetState();
            return EAchievementState::Pending;
        }
        // The entry names the object by identity.
        const MORL_GUID& expected = m_EventObjects[static_cast<size_t>(next)].GetGuid();
        if (expected.IsNull() || !event.object || !(*event.object->GetGuid() == expected)) {
            ResetState();
            LogTrace(__FILE__, __LINE__, kBasicHandle, 0, "%s: Progress was made not in order.", GetName().c_str());
            return EAchievementState::Pending;
        }
    }
    if (!newInstance && m_Instance > 0.0f) {
        const float instanceTime = GetInstanceTime(event);
        if (instanceTime >= 0.0f && instanceTime > m_Instance) {
            if (m_Continuous) ResetState();
            LogTrace(__FILE__, __LINE__, kBasicHandle, 0,
                     "%s: Instance time constrain failed. %.2f seconds recorded. Expected maximum %.2f seconds.",
                     GetName().c_str(), static_cast<double>(instanceTime), static_cast<double>(m_Instance));
            return EAchievementState::Pending;
        }
    }
    RecordStartTime(event.time);
    return CountRepetition(event, next);
}

int32_t CBasicAchievement::CountRepetition(const SAchievementEventInfo& event, int32_t next) {
    if (m_Count == next && m_Overall > 0.0f && !m_StartTimeVector.empty()) {
        // The window runs from the oldest of the last "Count" events.
        if (event.time - m_StartTimeVector[static_cast<size_t>(m_Count - 1)] > m_Overall) {
            float recorded = 0.0f;
            for (float start : m_StartTimeVector)
                if (event.time - start > m_Overall) {
                    recorded = event.time - start;
                    break;
                }
            if (m_Continuous) {
                ResetState();
                LogTrace(__FILE__, __LINE__, kBasicHandle, 0,
                         "%s: Overall time constrain failed. %.2f seconds recorded. Expected maximum %.2f seconds.",
                         GetName().c_str(), static_cast<double>(recorded), static_cast<double>(m_Overall));
            } else {
                LogTrace(__FILE__, __LINE__, kBasicHandle, 0,
                         "%s: Overall time constrain failed. Waiting for subsequent events. %.2f seconds recorded. "
                         "Expected maximum %.2f seconds.",
                         GetName().c_str(), static_cast<double>(recorded), static_cast<double>(m_Overall));
            }
            return EAchievementState::Pending;
        }
    }
    m_RepetitionCount = next;
    if (m_Count > 0) SetProgress(static_cast<float>(m_RepetitionCount) / static_cast<float>(m_Count), false);
    if (event.object) AddVisitedObject(rtti_pointer_cast<IHierarchyObject>(event.object));
    if (m_RepetitionCount != m_Count) {
        LogTrace(__FILE__, __LINE__, kBasicHandle, 0, "%s: %d/%d repetitions are done.", GetName().c_str(),
                 m_RepetitionCount, m_Count);
        return EAchievementState::Pending;
    }
    return EAchievementState::Completed;
}

void CBasicAchievement::RecordStartTime(float time) {
    const size_t count = static_cast<size_t>(std::max(m_Count, 0));
    if (m_StartTimeVector.size() != count) m_StartTimeVector.assign(count, 0.0f);
    if (m_StartTimeVector.empty()) return;
    std::move_backward(m_StartTimeVector.begin(), m_StartTimeVector.end() - 1, m_StartTimeVector.end());
    m_StartTimeVector.front() = time;
}

float CBasicAchievement::GetInstanceTime(const SAchievementEventInfo& event) const {
    int32_t playTime = 0;
    // The context object first, then the source; the first known one decides.
    if (!FindPlayTime(event.object, event.category, playTime) && !FindPlayTime(event.sender, event.category, playTime))
        return -1.0f;
    return playTime < 0 ? -1.0f : static_cast<float>(playTime) * 0.001f;
}

int32_t CBasicAchievement::ContextDepthOf(const std::shared_ptr<CAchievementContainer>& container) {
    return container ? static_cast<int32_t>(container->GetContextStack().size()) : 0;
}

bool CBasicAchievement::IsContinuedHoMinigame(const std::shared_ptr<CRttiClass>& object) {
    std::shared_ptr<CHoMinigameBase> game = rtti_pointer_cast<CHoMinigameBase>(object);
    std::shared_ptr<CHOInstance> scene = game ? game->GetHoInstance() : nullptr;
    return scene && scene->GetItemsLeftToFind() != scene->GetRealItemsToFind();
}

}  // namespace zk
