#pragma once
// CObjectiveTutorialObject: the tutorial step that teaches the player to
// click the current objective in the diary. At its first activation it takes
// the first given, not completed objective of its page generator, makes the
// entry's title label (and, when the generator lets descriptions react too,
// its description label) the click targets, and makes a click on either
// run the same actions by copying the first target's actions for the
// second. An arrow widget of the scene is kept at the title's right edge.
// The rest (showing, narrowing the input, firing the target actions,
// closing) is the base tutorial's.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CDiaryPageGenerator;

class CObjectiveTutorialObject : public CTutorialObject {
    ZK_RTTI_CLASS(CObjectiveTutorialObject)

public:
    CObjectiveTutorialObject() noexcept = default;
    ~CObjectiveTutorialObject() override;

    // The base tutorial's update; then, while active, the arrow follows the
    // target.
    void Update(float timeStep) override;
    // The first time: the target, the target list and the second target's
    // actions (nothing is activated when the generator or a given objective
    // is missing). Every time: the arrow placed, then the base activation.
    void ActivateTutorial() override;

    // The arrow at the middle of the target's right edge plus "Offset" (in
    // the target's frame), when "Auto Move" is set and both resolve.
    void PlaceArrow();

    reference_ptr<CDiaryPageGenerator> m_Generator;  // "Generator"
    reference_ptr<CWidget> m_Arrow;                  // "Arrow.Widget"
    vec2 m_ArrowOffset{25.0f, 0.0f};                 // "Arrow.Offset"
    bool m_ArrowAutoMove = true;                     // "Arrow.Auto Move"
    bool m_Initialized = false;                      // "Init" (saved state)
    reference_ptr<CWidget> m_Target;                 // "Target" (saved state)

private:
    // The target and the target list from the generator's entries; false
    // (with the error logged) when nothing can be targeted.
    bool ChooseTarget();
    // "OnClickTarget2" gets copies of what "OnClickTarget1" holds.
    void CopyTargetActions();
};

}  // namespace zk
