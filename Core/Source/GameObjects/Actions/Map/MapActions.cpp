// Classes: CControlMapAction, CForceCurrentMapLocationAction,
//    CLockMapElementsAction, CMarkAsVisitedAction, CRefreshMapAction
// The map actions' declarations and firing. Targets that do not resolve, or
// resolve to an object of another class, are passed over; every firing
// reports success so that the chain it belongs to goes on.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CControlMapAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CForceCurrentMapLocationAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CLockMapElementsAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CMarkAsVisitedAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CRefreshMapAction, CActionLogic, 0)

bool CControlMapAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CControlMapAction;
    FieldTable<C> fields(type);
    fields.Field("Control Type", &C::m_ControlType, kFieldNamedValues);
    fields.Field("Instant", &C::m_Instant);
    return true;
}

bool CForceCurrentMapLocationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CForceCurrentMapLocationAction> fields(type);
    fields.Field("Location", &CForceCurrentMapLocationAction::m_Location);
    return true;
}

bool CLockMapElementsAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLockMapElementsAction;
    FieldTable<C> fields(type);
    fields.Field("Targets", &C::m_Targets);
    fields.Field("Lock", &C::m_Lock);
    fields.Field("Game Map", &C::m_GameMap);
    return true;
}

bool CMarkAsVisitedAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMarkAsVisitedAction> fields(type);
    fields.Field("Targets", &CMarkAsVisitedAction::m_Targets);
    return true;
}

bool CRefreshMapAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRefreshMapAction> fields(type);
    fields.Field("Map", &CRefreshMapAction::m_Map);
    return true;
}

bool CControlMapAction::DoFireAction() {
    std::shared_ptr<CGameMap> map = m_Map.lock();
    if (!map) {
        // Looked up again once the map it found is gone (a map file reloaded).
        map = CGameMap::FindInHierarchy(GetOwnerHierarchy());
        m_Map = map;
    }
    if (!map) return true;
    switch (m_ControlType) {
        case kShow:
            map->ShowMap(m_Instant);
            break;
        case kHide:
            map->HideMap(m_Instant);
            break;
        case kToggle:
            if (map->IsMapVisible())
                map->HideMap(m_Instant);
            else
                map->ShowMap(m_Instant);
            break;
        default:
            break;
    }
    return true;
}

bool CForceCurrentMapLocationAction::DoFireAction() {
    if (std::shared_ptr<CGameMapLocation> location = m_Location.lock()) location->OnEnterLocation();
    return true;
}

bool CLockMapElementsAction::DoFireAction() {
    // The map shows the change at its next refresh.
    for (const reference_ptr<CHierarchyObject>& target : m_Targets) {
        std::shared_ptr<CHierarchyObject> object = target.lock();
        if (!object) continue;
        if (std::shared_ptr<CGameMapLocation> location = rtti_pointer_cast<CGameMapLocation>(object))
            location->m_Locked = m_Lock;
        else if (std::shared_ptr<CGameMapConnector> connector = rtti_pointer_cast<CGameMapConnector>(object))
            connector->SetLocked(m_Lock);
    }
    return true;
}

bool CMarkAsVisitedAction::DoFireAction() {
    for (const reference_ptr<CHierarchyObject>& target : m_Targets) {
        std::shared_ptr<CGameMapLocation> location = rtti_pointer_cast<CGameMapLocation>(target.lock());
        if (location) location->MarkVisited();
    }
    return true;
}

bool CRefreshMapAction::DoFireAction() {
    if (std::shared_ptr<CGameMap> map = m_Map.lock()) map->RefreshMap();
    return true;
}

}  // namespace zk
