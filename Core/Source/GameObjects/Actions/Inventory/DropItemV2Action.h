#pragma once
// CDropItemV2Action: lets go of the item of the second item system that the
// player drags or grabs: the input manager cancels the gesture and the item
// goes back to where it came from. It never counts as fired.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

struct SActiveGesturesInfo;

class CDropItemV2Action : public CActionLogic {
    ZK_RTTI_CLASS(CDropItemV2Action)

public:
    CDropItemV2Action() = default;

    // A live item widget receiving a drag or a grab.
    static bool IsHeldItemRecord(const SActiveGesturesInfo& record);

protected:
    bool DoFireAction() override;
};

}  // namespace zk
