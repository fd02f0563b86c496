#pragma once
// CDiaryObjectiveStyle: a label used only as a style template: the page
// generator's entries take its font and colour.

#include "Core/Source/Widgets/BaseLabel.h"

namespace zk {

class CDiaryObjectiveStyle : public CBaseLabel {
    ZK_RTTI_CLASS(CDiaryObjectiveStyle)

public:
    CDiaryObjectiveStyle() noexcept = default;
};

}  // namespace zk
