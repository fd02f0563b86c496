#pragma once
// CAchievementContainer: the object that decides what achievement events
// mean. It registers with the project's achievements node while it is
// initialised; the node hands it every event in order. This form answers
// each event as handled and changes nothing; achievement kinds build on it.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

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

private:
    bool m_Registered = false;
};

}  // namespace zk
