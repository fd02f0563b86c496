#pragma once
// CDiaryTab: one tab of the diary, a direct child of its CDiary. This form
// keeps what conditions ask of a tab (whether it shows, through the panel's
// visibility); its pages, its button and switching tabs come with the rest
// of the diary.

#include "Core/Source/Widgets/Panel.h"

namespace zk {

class CDiaryTab : public CPanel {
    ZK_RTTI_CLASS(CDiaryTab)

public:
    CDiaryTab() noexcept = default;
};

}  // namespace zk
