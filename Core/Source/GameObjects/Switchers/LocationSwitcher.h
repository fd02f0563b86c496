#pragma once
// CLocationSwitcher: leads from one location to another. A tap on it first
// shows its touch hint (unless it is a one-tap switcher); its "Cursor
// Context Text" names the way beside the pointer; "Is On Diary Map" tells
// the diary's map and the hint path whether it counts.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CLocationSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CLocationSwitcher)

public:
    static constexpr uint32_t kIsOnDiaryMapBit = 0x8000000;

    CLocationSwitcher() noexcept;

    // --- Inherited operations ---
    // "Cursor" is "Nav Back".
    bool HasBackCursor() override;
    bool IsOnDiaryMap() override { return (m_BoolFields & kIsOnDiaryMapBit) != 0; }
    bool ShowsCursorContextText() override { return true; }
};

}  // namespace zk
