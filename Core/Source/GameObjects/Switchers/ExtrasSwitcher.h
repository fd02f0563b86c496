#pragma once
// CExtrasSwitcher: leads into the extras; "Show InGameMenu On Back" tells
// the project whether the way back re-opens the in-game menu.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CExtrasSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CExtrasSwitcher)

public:
    CExtrasSwitcher() noexcept = default;

    bool GetShowInGameMenuOnBack() override { return m_ShowInGameMenuOnBack; }

    bool m_ShowInGameMenuOnBack = false;  // "Show InGameMenu On Back"
};

}  // namespace zk
