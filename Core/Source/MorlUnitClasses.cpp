// The engine root's class list of the scene-objects unit: every class of the
// unit that is not named by the code that starts the game is touched once
// here, at the root's initialisation.

#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/AspectKeeper2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/CurveCircleMultiFlight.h"
#include "Core/Source/Objects/CurveTrack.h"
#include "Core/Source/Objects/DockObject2D.h"
#include "Core/Source/Objects/EnsureSceneZoomAction.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/FireActionsTrack.h"
#include "Core/Source/Objects/FlyToActions.h"
#include "Core/Source/Objects/FullScreenBlackOverlay.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Link.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/Objects/ObjectsUnit.h"
#include "Core/Source/Objects/SetZoomingRectangleAction.h"
#include "Core/Source/Objects/SoundScreen.h"
#include "Core/Source/Objects/SplashScreen.h"
#include "Core/Source/Objects/TextOverlay.h"
#include "Core/Source/Objects/TextureOverlay.h"
#include "Core/Source/Objects/TimeDilator.h"
#include "Core/Source/Objects/TimerActions.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Physics/PhysicsBodyPoint2D.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"
#include "Core/Source/Services/Services.h"

namespace zk {

namespace {

// The scenes' maximum zoom per scene type from the chosen resource set of
// the package load information, while that is present and valid.
bool LoadInfoSceneMaxZoomFactor(int32_t sceneType, float& factor) {
    std::shared_ptr<ILoadInfo> loadInfo = GetLoadInfo(true);
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> resources =
        loadInfo ? loadInfo->GetResourcesSetLoadInfo() : std::shared_ptr<CBuildSettings_ResSetLoadInfo>();
    if (!resources) return false;
    factor = resources->GetMaxZoomFactor(sceneType);
    return true;
}

}  // namespace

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
    // The dock object and the aspect keeper.
    TouchStaticTypeInfo<CDockObject2D>();
    TouchStaticTypeInfo<CAspectKeeper2D>();
    // The spring physics.
    TouchStaticTypeInfo<CPhysicsObject2D>();
    TouchStaticTypeInfo<CPhysicsBody2D>();
    TouchStaticTypeInfo<CPhysicsBodyPoint2D>();
    TouchStaticTypeInfo<CSpringJoint2D>();
    // The zooming rectangle and the zoom actions.
    TouchStaticTypeInfo<CZoomingRectangle>();
    TouchStaticTypeInfo<CSetZoomingRectangleAction>();
    TouchStaticTypeInfo<CEnsureSceneZoomAction>();
    // Multi-flights, animation templates and transitions.
    TouchStaticTypeInfo<CMultiFlight>();
    TouchStaticTypeInfo<CCurveMultiFlight>();
    TouchStaticTypeInfo<CCurveScenarioMultiFlight>();
    TouchStaticTypeInfo<CCurveCircleMultiFlight>();
    TouchStaticTypeInfo<CAnimationTemplate>();
    TouchStaticTypeInfo<CTransition>();
    // The overlays, the start-up screens and the link.
    TouchStaticTypeInfo<CTextOverlay>();
    TouchStaticTypeInfo<CTextureOverlay>();
    TouchStaticTypeInfo<CFullScreenBlackOverlay>();
    TouchStaticTypeInfo<CSplashScreen>();
    TouchStaticTypeInfo<CSoundScreen>();
    TouchStaticTypeInfo<CLink>();
    SetSceneMaxZoomFactorSource(&LoadInfoSceneMaxZoomFactor);
}

}  // namespace zk
