#pragma once
// Classes: CHOPassedCondition, CIsHoItemCollectedCondition, CIsHoItemOnTheListCondition, CMinigamePassedCondition,
// CZoomCurrentlyOpenCondition, CZoomFinishedCondition, CZoomShownCondition, CIsLocationVisitedCondition,
// CCutscenePlayedCondition Conditions on how far the player has come through the scenes: a hidden- object scene passed,
// a hidden-object item found or on the running scene's list, a minigame finished, a zoom open, finished or shown, a
// location visited, a cut-scene played. Each asks the object it names at the moment it is evaluated.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseMinigame;
class CCutsceneInvoker;
class CHOInstance;
class CHOItemBase;
class CProject_Location;
class CZoomContent;

// The target instance is complete and is not the one being played.
class CHOPassedCondition : public CCondition {
    ZK_RTTI_CLASS(CHOPassedCondition)

public:
    CHOPassedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CHOInstance> m_HoInstance;  // "Ho instance"
};

// While a hidden-object scene runs: the target item has been found.
class CIsHoItemCollectedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsHoItemCollectedCondition)

public:
    CIsHoItemCollectedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CHOItemBase> m_Target;  // "Target"
};

// The target item belongs to the hidden-object scene that runs.
class CIsHoItemOnTheListCondition : public CCondition {
    ZK_RTTI_CLASS(CIsHoItemOnTheListCondition)

public:
    CIsHoItemOnTheListCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CHOItemBase> m_Target;  // "Target"
};

class CMinigamePassedCondition : public CCondition {
    ZK_RTTI_CLASS(CMinigamePassedCondition)

public:
    CMinigamePassedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CBaseMinigame> m_Minigame;  // "Minigame"
};

// The base of the zoom tests: one "Zoom" and what is asked of it.
class CZoomConditionBase : public CCondition {
public:
    bool CheckCondition() override;

protected:
    virtual bool Ask(CZoomContent& zoom) const = 0;

    reference_ptr<CZoomContent> m_Zoom;  // "Zoom"
};

// The zoom is open (also while a hint search marks it open).
class CZoomCurrentlyOpenCondition : public CZoomConditionBase {
    ZK_RTTI_CLASS(CZoomCurrentlyOpenCondition)

public:
    CZoomCurrentlyOpenCondition() = default;

protected:
    bool Ask(CZoomContent& zoom) const override;
};

// The zoom's "Expired Counter" reached 0.
class CZoomFinishedCondition : public CZoomConditionBase {
    ZK_RTTI_CLASS(CZoomFinishedCondition)

public:
    CZoomFinishedCondition() = default;

protected:
    bool Ask(CZoomContent& zoom) const override;
};

// The zoom has been shown once.
class CZoomShownCondition : public CZoomConditionBase {
    ZK_RTTI_CLASS(CZoomShownCondition)

public:
    CZoomShownCondition() = default;

protected:
    bool Ask(CZoomContent& zoom) const override;
};

// The map the project loaded for the location has been visited.
class CIsLocationVisitedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsLocationVisitedCondition)

public:
    CIsLocationVisitedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CProject_Location> m_Location;  // "Location"
};

// The invoker was told to play its cut-scene.
class CCutscenePlayedCondition : public CCondition {
    ZK_RTTI_CLASS(CCutscenePlayedCondition)

public:
    CCutscenePlayedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CCutsceneInvoker> m_Cutscene;  // "Cutscene"
};

}  // namespace zk
