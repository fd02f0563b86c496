#pragma once
// CSaveIndicator: the widget shown while a game is being saved. The project
// refers to it; showing and hiding it come with saving games.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CSaveIndicator : public CWidget {
    ZK_RTTI_CLASS(CSaveIndicator)
public:
    CSaveIndicator() = default;
};

}  // namespace zk
