#pragma once
// Classes: CIsDiaryOpenCondition, CIsDiaryTabOpenCondition, CObjectiveStateCondition, CIsTutorialActiveCondition,
// CIsTutorialFinishedCondition, CIsTutorialGroupSkippedCondition, CIsCollectibleCollectedCondition Conditions on the
// player's journal and guidance: the diary or one of its tabs open, the state of a diary objective, a tutorial showing
// or finished, a tutorial group the player skipped, a collectible collected. Only the objective test gives up on a
// missing target (never fulfilled); the others then answer plain false, so a reversed one is fulfilled.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>

namespace zk {

class CCollectible;
class CDiary;
class CDiaryObjective;
class CDiaryTab;
class CTutorialObject;

class CIsDiaryOpenCondition : public CCondition {
    ZK_RTTI_CLASS(CIsDiaryOpenCondition)

public:
    CIsDiaryOpenCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CDiary> m_Diary;  // "Diary"
};

// The tab, a direct child of its diary, shows while the diary is open.
class CIsDiaryTabOpenCondition : public CCondition {
    ZK_RTTI_CLASS(CIsDiaryTabOpenCondition)

public:
    CIsDiaryTabOpenCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CDiaryTab> m_DiaryTab;  // "Diary Tab"
};

// The objective is in "Objective state" (0 not given, 1 added, 2 completed).
class CObjectiveStateCondition : public CCondition {
    ZK_RTTI_CLASS(CObjectiveStateCondition)

public:
    CObjectiveStateCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CDiaryObjective> m_Target;  // "Target"
    int32_t m_ObjectiveState = 0;             // "Objective state"
};

// The tutorial shows.
class CIsTutorialActiveCondition : public CCondition {
    ZK_RTTI_CLASS(CIsTutorialActiveCondition)

public:
    CIsTutorialActiveCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CTutorialObject> m_Tutorial;  // "Tutorial"
};

// The tutorial was closed as finished.
class CIsTutorialFinishedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsTutorialFinishedCondition)

public:
    CIsTutorialFinishedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CTutorialObject> m_Tutorial;  // "Tutorial"
};

// The active player skipped the tutorials of "Tutorial Group". Validation
// reports a name the project does not define.
class CIsTutorialGroupSkippedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsTutorialGroupSkippedCondition)

public:
    CIsTutorialGroupSkippedCondition() = default;
    bool CheckCondition() override;
    bool Validate(const HierarchyObjectPtr& object) override;

    // The finding for the current project, empty when the name is fine.
    std::string FindTutorialGroupProblem() const;

private:
    std::string m_TutorialGroup;  // "Tutorial Group"
};

// The collectible's completion test.
class CIsCollectibleCollectedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsCollectibleCollectedCondition)

public:
    CIsCollectibleCollectedCondition() = default;
    bool CheckCondition() override;

private:
    reference_ptr<CCollectible> m_TargetCollectible;  // "Target Collectible"
};

}  // namespace zk
