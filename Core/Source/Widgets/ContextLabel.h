#pragma once
// CContextLabel: a label with a caption and no next label (clamped text is
// not passed on), used for context texts.

#include "Core/Source/Widgets/BaseLabel.h"

#include <memory>

namespace zk {

class CContextLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CContextLabel)

public:
    CContextLabel() noexcept = default;
};

}  // namespace zk
