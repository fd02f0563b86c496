#pragma once
// CAchievement: one achievement of the game, placed below an achievement
// container, which lists it while it is initialised. It holds the player's
// progress (0 to 1; 1 is completed). This form carries what the container's
// lists and the console read, and collecting by actions; the achievement
// kinds, their event rules and the platform mirror build on it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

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

    // A contribution of the context object (an action, a collected thing):
    // false when the achievement is completed already or the context has
    // contributed before to a "Unique" achievement; otherwise the
    // achievement event (Collect, Achievement) is sent with the achievement
    // as its source and the achievement's kind counts the contribution
    // (CountCollect) until the container hands events to the kinds.
    bool Collect(const HierarchyObjectPtr& context);
    // Test requests: completed at once, or one step on. Nothing in the base.
    virtual void TestCollectFull() {}
    virtual void TestCollectStep() {}
    // Clamped to [0, 1]; it never goes down unless forced.
    void SetProgress(float value, bool force);

    // The nearest container above the achievement, or empty.
    std::shared_ptr<CAchievementContainer> FindContainer();
    void RegisterWithContainer();
    void UnregisterFromContainer();
    bool IsRegistered() const { return m_Registered; }

    // Sources: with "Unique" set, each object contributes once; the ones
    // that did are kept in "Visited Objects" (saved with the achievement).
    // An empty object is always new.
    bool IsNewSource(const HierarchyObjectPtr& object) const;
    // With "Unique" set, records the object as one that contributed.
    void AddVisitedObject(const HierarchyObjectPtr& object);
    // Whether the achievement keeps its list ("Unique" set) and the list
    // holds the object's identity.
    bool IsObjectListed(const HierarchyObjectPtr& object) const;

    float m_Progress = 0.0f;                                        // "Progress"
    bool m_Unique = true;                                           // "Unique"
    std::vector<reference_ptr<CHierarchyObject>> m_VisitedObjects;  // "Visited Objects"

protected:
    // What a kind does with one contribution; true when it counted.
    virtual bool CountCollect(const HierarchyObjectPtr&) { return false; }

private:
    bool m_Registered = false;
};

}  // namespace zk
