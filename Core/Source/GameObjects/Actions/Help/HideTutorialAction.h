#pragma once
// CHideTutorialAction: closes its tutorials, in list order, marking them
// finished when "Finish" is set; an entry that names no tutorial is logged
// and skipped.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <vector>

namespace zk {

class CTutorialObject;

class CHideTutorialAction : public CActionLogic {
    ZK_RTTI_CLASS(CHideTutorialAction)

public:
    CHideTutorialAction() = default;

    std::vector<reference_ptr<CTutorialObject>> m_Tutorial;  // "Tutorial"
    bool m_Finish = true;                                    // "Finish"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
