#pragma once
// CUnlockDiaryObjectiveAction: gives the player a diary objective through the
// page generator the objective sits under. The generator is found from the
// objective upwards on first use and kept; it is not saved. The action also
// names the fonts the objective's texts will be drawn in, for glyph
// gathering.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDiaryObjective;
class CDiaryPageGenerator;

class CUnlockDiaryObjectiveAction : public CActionLogic {
    ZK_RTTI_CLASS(CUnlockDiaryObjectiveAction)

public:
    CUnlockDiaryObjectiveAction() = default;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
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
