#pragma once
// CRandomAction: fires one of its "Actions", chosen with equal weight on the
// engine's random source among those whose conditions hold at that moment.
// A simulation does nothing (the pick is not known in advance).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CRandomAction : public CActionLogic {
    ZK_RTTI_CLASS(CRandomAction)

public:
    CRandomAction() = default;

    // The class's editor note, naming its list field as group::name.
    static const std::string& GetClassDescription();

protected:
    bool DoFireAction() override;
};

}  // namespace zk
