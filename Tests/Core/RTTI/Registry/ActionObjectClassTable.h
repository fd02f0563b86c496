#pragma once
// The 168 classes of the engine's action unit (129: the logic actions, their
// base CActionLogic, the custom action and the comment definition) and of its
// object unit (39: scenes, scenarios and tracks, flights, timers, overlays,
// screens, groups and links), one row a class: registered name, registered
// base, class flags, the unit, the flags word a new object starts with and
// how the class defines its fields.

#include <cstdint>

namespace actobjtest {

enum EActObjUnit { kActionsUnit, kObjectsUnit };

// "All conditions must be true": every logic action starts with it on.
inline constexpr uint32_t kAllConditions = 0x20000000;
// A scenario starts with "Forward direction" (0x200000) and "Autostart Once"
// (0x40) on: the defaults its field table declares, which stored maps leave
// out and rely on.
inline constexpr uint32_t kScenarioDefaults = 0x200040;

struct SActObjRow {
    const char* name;
    const char* base;
    uint32_t flags;
    EActObjUnit unit;
    // The whole flags word of a new object (the object unit's classes and
    // the two classes that are no logic action); for the other actions only
    // the "All conditions must be true" bit is given by the row.
    uint32_t creationWord;
    // nullptr: a field table of its own; "": none (exactly the base's
    // fields, methods and triggers); a class name: the same table as that
    // class.
    const char* definition;
};

// clang-format off
inline constexpr SActObjRow kActObjRows[] = {
    {"CActionLogic", "CHierarchyObject", 0x20, kActionsUnit, kAllConditions, nullptr},
    {"CActivateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CActivateDiaryButtonAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CAddHintsAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CAddItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CBlockInventoryAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CBlockZoomingAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, "CUnblockZoomingAction"},
    {"CCallFunctionAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CChangeAETypeAction", "CActionLogic", 0x8, kActionsUnit, kAllConditions, nullptr},
    {"CChangeClothParams", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CChangeDiaryPageAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCheckBonusChapterUnlockedAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CCheckExtrasUnlockedAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CCloseHLAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCollapseFXAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCollectAchievementAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCollectCollectibleAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCollectHOItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCommentDefinition", "CHierarchyObject", 0x8, kActionsUnit, 0x0, nullptr},
    {"CCompleteCompositeItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCompleteDiaryObjectiveAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCreateItemV2InstanceAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CCustomAction", "CHierarchyObject", 0x0, kActionsUnit, 0x0, nullptr},
    {"CDeactivateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDecCounterAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDecZoomCounterAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDecrementAEStateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDelayAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDestroyMorlObjectAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDestroyItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDestroyItemV2Action", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CDropItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CDropItemV2Action", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CEnableInventoryAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CEnableMapElementsAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CFastForwardAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CFinishIHOSInstanceAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CFinishMinigameAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CForceImpulseAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CForcePlaylistAction", "CActionLogic", 0x100, kActionsUnit, kAllConditions, nullptr},
    {"CFreezeInventoryAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CGroupAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CHideAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CHideTutorialAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CHighlightObjectAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CIfElseAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CIncrementAEStateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInsertItemToBox", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeCommentAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeCommentByQualityAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeCutsceneAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeHLAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeLipsyncCommentAction", "CInvokeCommentAction", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeLipsyncMajorCommentAction", "CInvokeMajorCommentAction", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeMajorCommentAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeMultiFlightAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CInvokeSubtitleCommentAction", "CInvokeCommentAction", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CJumpToAnimationTimeAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CLogDebugInfoAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CMoveHLSpotAction", "CFlyToAction", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CMoveObjectAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"COpenCloseDiaryAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"COpenURLAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayAnimationAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayCursorAnimationAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayFXAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayGameAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayGameContentAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlaySoundAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPlayUniqueSoundAction", "CPlaySoundAction", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CPushGameProgressAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CRandomAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CRedefineItemV2InstanceAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CRefreshLocationPlaylistAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CRenderBlurAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CRenderToTextureAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CReportHOMissclickAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CResetHoInstancesAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CResetMGAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CResetRadioGroupAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CResetTutorialAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSaveSoundtrackAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSaveWallpaperAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSendValueAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetAmbientVolumeAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetCompositeItemStateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetDifficultyAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetDifficultyLevelAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetHintLoadAnimationAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetInventoryAutoHidingAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetInventoryWorldAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetMusicVolumeMultiplerAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetScenarioTimeAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetStateAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSetSwitchTargetAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CShowAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CShowDiaryTabAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CShowExtrasPageAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSolveAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStartIHOSInstanceAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStartLocationAmbientsAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStartMGAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStartNextMgStageAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStartSuddenZoomAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStopAnimAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStopFXAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStopLocationAmbientsAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStopSongAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, ""},
    {"CStopSongForTimeAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CStopSoundAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSuddenZoomAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSwapBackgroundAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSwapLocationPlaylistAction", "CActionLogic", 0x100, kActionsUnit, kAllConditions, nullptr},
    {"CSwapStaticAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSwitchAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CSwitchDiaryPageAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CTestCollectAchievementAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CToggleButtonAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CToggleGlimmeringAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CTriggerAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CTriggerFaderAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CTriggerWaverAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CUnblockZoomingAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, "CBlockZoomingAction"},
    {"CUnlockDiaryEntryAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CUnlockDiaryObjectiveAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CUnlockGameContentAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CUnzoomAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CUseItemAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    {"CZoomToPointAction", "CActionLogic", 0x0, kActionsUnit, kAllConditions, nullptr},
    // The object unit.
    {"CAnimationTemplate", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CAspectKeeper2D", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, ""},
    {"CBaseScene2D", "CHierarchyObject", 0x4, kObjectsUnit, 0x0, nullptr},
    {"CCurveCircleMultiFlight", "CCurveMultiFlight", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CCurveMultiFlight", "CMultiFlight", 0x4, kObjectsUnit, 0x1, nullptr},
    {"CCurveScenarioMultiFlight", "CCurveMultiFlight", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CCurveTrack", "CTrack", 0x0, kObjectsUnit, 0x0, ""},
    {"CDockObject2D", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CEnsureSceneZoomAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, nullptr},
    {"CFaderScenario", "CScenario", 0x0, kObjectsUnit, kScenarioDefaults, nullptr},
    {"CFireActionsTrack", "CTrack", 0x0, kObjectsUnit, 0x0, ""},
    {"CFlight", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, "CFlyToAction"},
    {"CFlyToAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, "CFlight"},
    {"CFlyToSinAction", "CFlyToAction", 0x0, kObjectsUnit, kAllConditions, nullptr},
    {"CFullScreenBlackOverlay", "CHierarchyObject2D", 0x8, kObjectsUnit, 0x1, ""},
    {"CGroup", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, ""},
    {"CHierarchySwitcher", "CGameObject", 0x0, kObjectsUnit, 0x449, nullptr},
    {"CLink", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CListContainer", "CWidget", 0x0, kObjectsUnit, 0x9, nullptr},
    {"CModifier", "CTimer", 0x8, kObjectsUnit, 0x0, nullptr},
    {"CMultiFlight", "CHierarchyObject2D", 0x4, kObjectsUnit, 0x1, nullptr},
    {"CNonWideScene2D", "CBaseScene2D", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CPauseTimerAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, "CStopTimerAction"},
    {"CScenario", "CHierarchyObject", 0x0, kObjectsUnit, kScenarioDefaults, nullptr},
    {"CScenarioEx", "CScenario", 0x0, kObjectsUnit, kScenarioDefaults, ""},
    {"CSetZoomingRectangleAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, nullptr},
    {"CSoundScreen", "CWidget", 0x0, kObjectsUnit, 0x9, nullptr},
    {"CSplashScreen", "CWidget", 0x0, kObjectsUnit, 0x9, nullptr},
    {"CStartTimerAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, nullptr},
    {"CStopTimerAction", "CActionLogic", 0x0, kObjectsUnit, kAllConditions, "CPauseTimerAction"},
    {"CTapIndicator", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CTextOverlay", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CTextureOverlay", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CTimeDilator", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CTimer", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CTrack", "CHierarchyObject", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CTransition", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
    {"CWideScene2D", "CBaseScene2D", 0x0, kObjectsUnit, 0x0, nullptr},
    {"CZoomingRectangle", "CHierarchyObject2D", 0x0, kObjectsUnit, 0x1, nullptr},
};
// clang-format on

inline constexpr size_t kActObjRowCount = sizeof(kActObjRows) / sizeof(kActObjRows[0]);

}  // namespace actobjtest
