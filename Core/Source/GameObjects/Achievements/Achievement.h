#pragma once
// CAchievement: one achievement of the game, placed below an achievement
// container, which lists it while it is initialised. It holds the player's
// progress (0 to 1; 1 is completed). This form carries what the container's
// lists and the console read; the achievement kinds, their event rules and
// the platform mirror build on it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CAchievementContainer;

class CAchievement : public CHierarchyObject {
    ZK_RTTI_CLASS(CAchievement)
public:
    CAchievement() = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void Uninitialize() override;

    virtual bool IsCompleted() const { return m_Progress == 1.0f; }
    virtual float GetProgress() const { return m_Progress; }
    // Enters the container's lists (once loaded or created).
    virtual void InitializeAchievement();

    // The nearest container above the achievement, or empty.
    std::shared_ptr<CAchievementContainer> FindContainer();
    void RegisterWithContainer();
    void UnregisterFromContainer();
    bool IsRegistered() const { return m_Registered; }

    float m_Progress = 0.0f;  // "Progress"

private:
    bool m_Registered = false;
};

}  // namespace zk
