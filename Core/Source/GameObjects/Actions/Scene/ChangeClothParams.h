#pragma once
// CChangeClothParams: gives a cloth a new relative points description; the
// cloth rebuilds its mesh and carries on from its current motion.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CCloth2D;

class CChangeClothParams : public CActionLogic {
    ZK_RTTI_CLASS(CChangeClothParams)

public:
    CChangeClothParams() = default;

    reference_ptr<CCloth2D> m_Target;         // "Target"
    std::string m_PointsDescriptionRelative;  // "Points Description Relative"

protected:
    // False when "Target" does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk
