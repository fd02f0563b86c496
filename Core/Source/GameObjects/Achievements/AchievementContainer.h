#pragma once
// CAchievementContainer: the object that decides what achievement events
// mean. It registers with the project's achievements node while it is
// initialised; the node hands it every event in order. This form answers
// each event as handled and changes nothing; achievement kinds build on it.
// The achievements below it enter its lists while they are initialised.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

class CAchievement;
using AchievementList = std::vector<std::shared_ptr<CAchievement>>;

class CAchievementContainer : public CHierarchyObject {
    ZK_RTTI_CLASS(CAchievementContainer)
public:
    // Bits of NotifyAchievements' answer.
    static constexpr int kHandled = 1;
    static constexpr int kHandledLater = 2;
    static constexpr int kSaveNeeded = 4;
    static constexpr int kChanged = 8;

    CAchievementContainer() = default;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    virtual int NotifyAchievements(const SAchievementEventInfo& event);
    virtual void RefreshAchievements() {}
    virtual void ResetUnfinishedAchievements() {}
    virtual void ApplyGlobalCompleted() {}
    bool IsRegistered() const { return m_Registered; }

    // The achievements that were initialised when they registered; these
    // receive events.
    virtual const AchievementList& GetActiveAchievements() const { return m_ActiveAchievements; }
    const AchievementList& GetAllAchievements() const { return m_AllAchievements; }
    void AddAchievement(const std::shared_ptr<CAchievement>& achievement);
    void RemoveAchievement(const std::shared_ptr<CAchievement>& achievement);

private:
    bool m_Registered = false;
    AchievementList m_AllAchievements;
    AchievementList m_ActiveAchievements;
};

}  // namespace zk
