#pragma once
// CDebugLabel: a label whose caption is offered as plain text, not as a
// dictionary key; it has no next label.

#include "Core/Source/Widgets/BaseLabel.h"

#include <memory>

namespace zk {

class CDebugLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CDebugLabel)

public:
    CDebugLabel() noexcept = default;
};

}  // namespace zk
