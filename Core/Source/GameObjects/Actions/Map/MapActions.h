#pragma once
// Classes: CControlMapAction, CForceCurrentMapLocationAction,
//    CLockMapElementsAction, CMarkAsVisitedAction, CRefreshMapAction
// Actions on the travel map from scene logic: show, hide or toggle the map
// of the action's hierarchy, make a map location the current one, lock or
// unlock locations and connectors, mark locations visited and refresh a
// map. Every firing reports success, whatever it found (action chains go on
// either way).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CGameMap;
class CGameMapLocation;

class CControlMapAction : public CActionLogic {
    ZK_RTTI_CLASS(CControlMapAction)

public:
    // "Control Type".
    enum EControlType : int32_t { kShow = 0, kHide = 1, kToggle = 2 };

    CControlMapAction() = default;

    int32_t m_ControlType = kToggle;  // "Control Type"
    bool m_Instant = false;           // "Instant"

protected:
    bool DoFireAction() override;

private:
    // Found at the first firing, kept weakly.
    std::weak_ptr<CGameMap> m_Map;
};

class CForceCurrentMapLocationAction : public CActionLogic {
    ZK_RTTI_CLASS(CForceCurrentMapLocationAction)

public:
    CForceCurrentMapLocationAction() = default;

    reference_ptr<CGameMapLocation> m_Location;  // "Location"

protected:
    bool DoFireAction() override;
};

class CLockMapElementsAction : public CActionLogic {
    ZK_RTTI_CLASS(CLockMapElementsAction)

public:
    CLockMapElementsAction() = default;

    std::vector<reference_ptr<CHierarchyObject>> m_Targets;  // "Targets"
    bool m_Lock = true;                                      // "Lock"
    // Stored and loaded; the firing does not read it.
    reference_ptr<CGameMap> m_GameMap;  // "Game Map"

protected:
    bool DoFireAction() override;
};

class CMarkAsVisitedAction : public CActionLogic {
    ZK_RTTI_CLASS(CMarkAsVisitedAction)

public:
    CMarkAsVisitedAction() = default;

    std::vector<reference_ptr<CHierarchyObject>> m_Targets;  // "Targets"

protected:
    bool DoFireAction() override;
};

class CRefreshMapAction : public CActionLogic {
    ZK_RTTI_CLASS(CRefreshMapAction)

public:
    CRefreshMapAction() = default;

    reference_ptr<CGameMap> m_Map;  // "Map"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
