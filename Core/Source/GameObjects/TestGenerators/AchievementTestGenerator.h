#pragma once
// CAchievementTestGenerator: a developer widget placed in a scene for trying
// achievements. It records in its saved "Init" flag that it has been entered
// in a play hierarchy (one not made by the tools); it does nothing else.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CAchievementTestGenerator : public CWidget {
    ZK_RTTI_CLASS(CAchievementTestGenerator)

public:
    CAchievementTestGenerator() = default;

    // Sets "Init" once the widget is entered in a hierarchy whose editor
    // (tool) mode is off; never clears it.
    void EnterLocation() override;

    bool m_Init = false;  // "Init"
};

}  // namespace zk
