#pragma once
// CGameMap: the travel map of a game. This form knows one thing: the
// location a map hint points at, and travelling there (a switch request to
// the project) when a hint is performed for the player.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CProject_Hierarchy;

class CGameMap : public CHierarchyObject {
    ZK_RTTI_CLASS(CGameMap)
public:
    CGameMap() = default;

    // The hint search names where a map hint leads.
    void SetHintTravelTarget(const std::shared_ptr<CProject_Hierarchy>& node) { m_HintTravelTarget = node; }
    std::shared_ptr<CProject_Hierarchy> GetHintTravelTarget() const { return m_HintTravelTarget.lock(); }
    // Asks the project to switch to the hint's location; false without a
    // target or a project.
    virtual bool PerformHintTravel();

private:
    std::weak_ptr<CProject_Hierarchy> m_HintTravelTarget;
};

}  // namespace zk
