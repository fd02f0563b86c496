// The engine root's class list of the scene-objects unit: every class of the
// unit that is not named by the code that starts the game is touched once
// here, at the root's initialisation.

#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/CurveTrack.h"
#include "Core/Source/Objects/EnsureSceneZoomAction.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/FireActionsTrack.h"
#include "Core/Source/Objects/FlyToActions.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/Objects/ObjectsUnit.h"
#include "Core/Source/Objects/SetZoomingRectangleAction.h"
#include "Core/Source/Objects/TimeDilator.h"
#include "Core/Source/Objects/TimerActions.h"
#include "Core/Source/Objects/ZoomingRectangle.h"

namespace zk {

void TouchObjectsUnitClasses() {
    TouchStaticTypeInfo<CCurveTrack>();
    TouchStaticTypeInfo<CFaderScenario>();
    TouchStaticTypeInfo<CFireActionsTrack>();
    TouchStaticTypeInfo<CFlyToSinAction>();
    TouchStaticTypeInfo<CGroup>();
    TouchStaticTypeInfo<CListContainer>();
    TouchStaticTypeInfo<CPauseTimerAction>();
    TouchStaticTypeInfo<CStartTimerAction>();
    TouchStaticTypeInfo<CStopTimerAction>();
    TouchStaticTypeInfo<CTimeDilator>();
    // The scenario elements: keyed value actions and keyframes.
    TouchStaticTypeInfo<CActionKey>();
    TouchStaticTypeInfo<CAction>();
    TouchStaticTypeInfo<CActionFloat>();
    TouchStaticTypeInfo<CActionVec2>();
    TouchStaticTypeInfo<CActionVec2Sin>();
    TouchStaticTypeInfo<CActionVec3>();
    TouchStaticTypeInfo<CActionColor>();
    TouchStaticTypeInfo<CActionBool>();
    TouchStaticTypeInfo<CActionQuaternion>();
    TouchStaticTypeInfo<CKey>();
    TouchStaticTypeInfo<CKeyBaseFloat>();
    TouchStaticTypeInfo<CKeyFloat>();
    TouchStaticTypeInfo<CKeyAngle>();
    TouchStaticTypeInfo<CKeyBool>();
    TouchStaticTypeInfo<CKeyColor>();
    TouchStaticTypeInfo<CKeyQuaternion>();
    TouchStaticTypeInfo<CKeyString>();
    TouchStaticTypeInfo<CKeyVec2>();
    TouchStaticTypeInfo<CKeyVec3>();
    TouchStaticTypeInfo<CKeyFireAction>();
    // The zooming rectangle and the zoom actions.
    TouchStaticTypeInfo<CZoomingRectangle>();
    TouchStaticTypeInfo<CSetZoomingRectangleAction>();
    TouchStaticTypeInfo<CEnsureSceneZoomAction>();
}

}  // namespace zk
