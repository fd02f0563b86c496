#pragma once
// CInvokeMultiFlightAction: every firing clones the "MultiFlight" template
// under "Flight Root" and flies the clone through the reference points that
// still exist; the template itself never plays.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace zk {

class CHierarchyObject2D;
class CMultiFlight;

class CInvokeMultiFlightAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeMultiFlightAction)

public:
    CInvokeMultiFlightAction() = default;
    ~CInvokeMultiFlightAction() override;

    reference_ptr<CMultiFlight> m_MultiFlight;                               // "MultiFlight"
    reference_ptr<CHierarchyObject> m_FlightRoot;                            // "Flight Root"
    std::vector<reference_ptr<CHierarchyObject2D>> m_ReferencePointObjects;  // "Reference Point Objects"

protected:
    // False, with a logged error, when the template or the root is missing
    // or fewer than two points resolve; false when the clone fails.
    bool DoFireAction() override;
};

}  // namespace zk
