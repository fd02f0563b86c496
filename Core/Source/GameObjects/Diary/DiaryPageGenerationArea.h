#pragma once
// CDiaryPageGenerationArea: marks a place on a diary page where the page
// generator stacks its objective entries. It has no data of its own.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CDiaryPageGenerationArea : public CWidget {
    ZK_RTTI_CLASS(CDiaryPageGenerationArea)

public:
    CDiaryPageGenerationArea() noexcept = default;
};

}  // namespace zk
