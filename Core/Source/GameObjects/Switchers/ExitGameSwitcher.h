#pragma once
// CExitGameSwitcher: has no target: the project quits the game when it takes
// this switcher as the pending one.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CExitGameSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CExitGameSwitcher)

public:
    CExitGameSwitcher() noexcept { m_IsExitGame = true; }
};

}  // namespace zk
