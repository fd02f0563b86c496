#pragma once
// The classes of the scene and motion units as the engine registers them:
// registered name, registered base and class flags, one row a class, read by
// name. The registration tests and the exit probe walk kUnitClasses.
//
// A class whose registration is still a least form is listed as it
// registers now, with the row its own issue gives it in a comment.

#include <cstdint>

namespace unitstest {

struct SUnitClassRow {
    const char* name;
    const char* base;
    uint32_t flags;
};

inline constexpr SUnitClassRow kUnitClasses[] = {
    {"CFaderScenario", "CScenario", 0x0},
    {"CFlight", "CHierarchyObject", 0x0},
    {"CFlyToAction", "CActionLogic", 0x0},
    {"CFlyToSinAction", "CFlyToAction", 0x0},
    {"CGroup", "CHierarchyObject", 0x0},
    // Keys and keyed value actions.
    {"CActionKey", "CHierarchyObject", 0xC},
    {"CAction", "CActionKey", 0x0},
    {"CActionBool", "CAction", 0x0},
    {"CActionColor", "CAction", 0x0},
    {"CActionFloat", "CAction", 0x0},
    {"CActionQuaternion", "CAction", 0x0},
    {"CActionVec2", "CAction", 0x0},
    {"CActionVec3", "CAction", 0x0},
    {"CActionVec2Sin", "CActionVec2", 0x0},
    {"CKey", "CActionKey", 0x0},
    {"CKeyAngle", "CKeyBaseFloat", 0x0},
    {"CKeyFloat", "CKeyBaseFloat", 0x0},
    {"CKeyBool", "CKey", 0x0},
    {"CKeyColor", "CKey", 0x0},
    {"CKeyFireAction", "CKey", 0x0},
    {"CKeyQuaternion", "CKey", 0x0},
    {"CKeyString", "CKey", 0x0},
    {"CKeyVec2", "CKey", 0x0},
    {"CKeyVec3", "CKey", 0x0},
    {"CKeyBaseFloat", "CKey", 0x0},
    {"CListContainer", "CWidget", 0x0},
    {"CNonWideScene2D", "CBaseScene2D", 0x0},
    {"CScenario", "CHierarchyObject", 0x0},
    {"CScenarioEx", "CScenario", 0x0},
    {"CTapIndicator", "CHierarchyObject2D", 0x0},
    {"CTimer", "CHierarchyObject", 0x0},
    // Timers and time dilation.
    {"CModifier", "CTimer", 0x8},
    {"CTimeDilator", "CHierarchyObject", 0x0},
    {"CStartTimerAction", "CActionLogic", 0x0},
    {"CStopTimerAction", "CActionLogic", 0x0},
    {"CPauseTimerAction", "CActionLogic", 0x0},
    {"CTrack", "CHierarchyObject", 0x0},
    {"CCurveTrack", "CTrack", 0x0},
    {"CFireActionsTrack", "CTrack", 0x0},
    {"CWideScene2D", "CBaseScene2D", 0x0},
    // The scene base (abstract: not offered by tools), the zooming rectangle
    // and the zoom actions.
    {"CBaseScene2D", "CHierarchyObject", 0x4},
    {"CZoomingRectangle", "CHierarchyObject2D", 0x0},
    {"CSetZoomingRectangleAction", "CActionLogic", 0x0},
    {"CEnsureSceneZoomAction", "CActionLogic", 0x0},
    {"CHierarchySwitcher", "CGameObject", 0x0},
    // The overlays, the start-up screens and the link.
    {"CTextOverlay", "CHierarchyObject2D", 0x0},
    {"CTextureOverlay", "CHierarchyObject2D", 0x0},
    {"CFullScreenBlackOverlay", "CHierarchyObject2D", 0x8},
    {"CSplashScreen", "CWidget", 0x0},
    {"CSoundScreen", "CWidget", 0x0},
    {"CLink", "CHierarchyObject", 0x0},
};

}  // namespace unitstest
