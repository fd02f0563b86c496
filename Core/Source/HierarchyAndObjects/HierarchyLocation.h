#pragma once
// CHierarchyLocation: a hierarchy's stay in the location the player is in.
// Every object hears when the tree enters and leaves it; the time spent
// there counts from entering; fast-forward finishes whatever is busy; the
// widget under the pointer is forgotten when the location is left.

#include "Core/Source/RTTI/RttiClass.h"

#include <memory>

namespace zk {

class CHierarchy;

class CHierarchyLocation {
public:
    explicit CHierarchyLocation(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchyLocation(const CHierarchyLocation&) = delete;
    CHierarchyLocation& operator=(const CHierarchyLocation&) = delete;

    // Every object of the tree enters (root first) / leaves the location.
    void Enter();
    void Leave();
    bool IsInLocation() const { return m_InLocation; }
    float GetTimeInLocation() const { return m_TimeInLocation; }
    void AddTime(float timeStep) { m_TimeInLocation += timeStep; }

    // Finishes the least busy objects and updates, until nothing is busy.
    void FastForward(int mode);
    int GetFastForwardMode() const { return m_FastForwardMode; }
    bool IsFastForwarding() const { return m_FastForwarding; }
    // A fast-forward running collects its objects again.
    void MarkObjectListStale() { m_ObjectListFresh = false; }

    HierarchyObjectPtr GetHoverWidget() const { return m_HoverWidget.lock(); }
    void SetHoverWidget(const HierarchyObjectPtr& widget) { m_HoverWidget = widget; }

private:
    CHierarchy& m_Hierarchy;
    bool m_InLocation = false;
    float m_TimeInLocation = 0.0f;
    bool m_FastForwarding = false;
    int m_FastForwardMode = 0;
    bool m_ObjectListFresh = false;
    std::weak_ptr<IHierarchyObject> m_HoverWidget;
};

}  // namespace zk
