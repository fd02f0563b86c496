#pragma once
// CForceNewGameSwitcher: enters its target with a new game: the project
// skips the saved per-map state.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CForceNewGameSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CForceNewGameSwitcher)

public:
    CForceNewGameSwitcher() noexcept { m_IsForceNewGame = true; }
};

}  // namespace zk
