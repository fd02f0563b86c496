#pragma once
// CCompleteDiaryObjectiveAction: marks a diary objective completed through the
// page generator the objective sits under, found from the objective upwards
// on first use and kept (not saved).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDiaryObjective;
class CDiaryPageGenerator;

class CCompleteDiaryObjectiveAction : public CActionLogic {
    ZK_RTTI_CLASS(CCompleteDiaryObjectiveAction)

public:
    CCompleteDiaryObjectiveAction() = default;

    // Keeps the first page generator above "Target" while none is kept.
    void FindPageGenerator();
    const reference_ptr<CDiaryPageGenerator>& GetPageGenerator() const { return m_PageGenerator; }

    reference_ptr<CDiaryObjective> m_Target;  // "Target"

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CDiaryPageGenerator> m_PageGenerator;
};

}  // namespace zk
