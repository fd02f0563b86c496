#pragma once
// CHoMinigameConfig: the empty settings record of an HO minigame; the
// concrete games derive their configuration classes from it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CHoMinigameConfig : public CHierarchyObject {
    ZK_RTTI_CLASS(CHoMinigameConfig)

public:
    CHoMinigameConfig() noexcept = default;
};

}  // namespace zk
