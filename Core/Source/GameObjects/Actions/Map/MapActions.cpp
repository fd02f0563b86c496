// Classes: CControlMapAction, CForceCurrentMapLocationAction,
//    CLockMapElementsAction, CMarkAsVisitedAction, CRefreshMapAction
// The map actions' declarations and firing.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CControlMapAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CForceCurrentMapLocationAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CLockMapElementsAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CMarkAsVisitedAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CRefreshMapAction, CActionLogic, 0)

bool CControlMapAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CForceCurrentMapLocationAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLockMapElementsAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CMarkAsVisitedAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CRefreshMapAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CControlMapAction::DoFireAction() { return true; }
bool CForceCurrentMapLocationAction::DoFireAction() { return true; }
bool CLockMapElementsAction::DoFireAction() { return true; }
bool CMarkAsVisitedAction::DoFireAction() { return true; }
bool CRefreshMapAction::DoFireAction() { return true; }

}  // namespace zk
