#pragma once
// CChangeIHOSListedStateAction: marks an IHOS item definition as listed or
// not, then the first IHOS inventory of the action's own hierarchy refills
// its list.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CIHOSItemDef;

class CChangeIHOSListedStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeIHOSListedStateAction)

public:
    CChangeIHOSListedStateAction() = default;

    // True whatever happened.
    bool DoFireAction() override;

    reference_ptr<CIHOSItemDef> m_Definition;  // "Definition"
    bool m_Listed = true;                      // "Listed"
};

}  // namespace zk
