#pragma once
// CProject_Achievements: the project's single entry point for achievement
// events. Any thread may notify; the main thread delivers the queue once per
// frame to the achievement container, delayed events first. The node also
// keeps the achievements' state per player profile in a state file (".ach")
// with a backup (".bak"), written through a temporary file and renamed.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class ProfileMonitor;

namespace zk {

class CAchievementContainer;
class CHierarchy;

// The context of the state when no profile is active; never written.
inline constexpr const char* kDefaultAchievementContext = "{5D1E3C2A-7B44-4E0F-9A61-3C0D2B8E4F17}";

class CProject_Achievements : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Achievements)
public:
    CProject_Achievements() = default;
    ~CProject_Achievements() override;

    // Thread-safe.
    void Notify(const SAchievementEventInfo& event);
    // Main thread: delivers the queued events.
    void ProcessQueue();
    void BroadcastQueue(std::deque<SAchievementEventInfo>& pending, std::deque<SAchievementEventInfo>& delayedOut,
                        bool& saveNeeded, bool& changed);

    void SetContainer(std::shared_ptr<CAchievementContainer> container) { m_Container = std::move(container); }
    std::shared_ptr<CAchievementContainer> GetContainer() const { return m_Container; }

    void SaveState();
    void LoadState();
    void LoadDefaultState();
    void RefreshContext();
    std::string GetContextId() const;
    const std::string& GetLoadedContextId() const { return contextId; }
    void Initialize();
    // The object chain's Initialize (hierarchy) stays callable beside this one.
    using CProject_Hierarchy::Initialize;
    void ApplyNotificationPositions();
    // A delivery asked for the state to be written and it has not been yet.
    bool IsSaveNeeded() const { return m_SaveNeeded; }

    // The hierarchy holding the state objects (given by project loading).
    void SetStateHierarchy(std::shared_ptr<CHierarchy> hierarchy);
    // The state objects are read with the project: events may come from the
    // first frame on. The node then registers with the project.
    bool LoadsWithProject() const override { return true; }
    void BeforeLoadWithProject(CProject& project) override;
    void OnLoadedWithProject(CProject& project, const std::shared_ptr<CHierarchy>& hierarchy) override;
    std::shared_ptr<CHierarchy> GetStateHierarchy() const { return stateHierarchy; }
    // Drops the loaded state without writing it (the profile is gone).
    void ForgetContext();
    // "<hex of the identifier>.ach".
    static std::string StateFileName(const std::string& contextId);
    // The game time events are stamped with; the main thread publishes it.
    void PublishGameTime(uint32_t milliseconds, bool allowAchievements, bool hasContent);
    size_t GetQueuedCount();
    // Events the container has handled so far, on the main thread.
    size_t GetHandledCount() const { return m_HandledCount; }

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    int32_t m_PrimaryType = 0;           // "Primary Type"
    bool m_KeepCompletedGlobal = false;  // "Keep Completed Global"

private:
    bool LoadStateFile(const std::string& path);
    std::string StatePath() const;

    int32_t previousPrimaryType = 0;
    std::shared_ptr<CHierarchy> stateHierarchy;
    std::shared_ptr<CAchievementContainer> m_Container;
    std::deque<SAchievementEventInfo> queue;
    Mutex queueLock;
    std::string contextId;
    std::shared_ptr<ProfileMonitor> profileMonitor;
    bool m_SaveNeeded = false;
    size_t m_HandledCount = 0;
    std::vector<std::string> m_AllowedClasses;
    std::string m_DefaultState;  // the XML of the node's own file
    std::atomic<uint32_t> m_GameTime{0};
    std::atomic<bool> m_AllowAchievements{true};
    std::atomic<bool> m_HasContent{false};
};

}  // namespace zk
