#pragma once
// CGrabbedItemIcon: the icon that shows the item in hand where the cursor
// holds it. Registered with the inventory classes; what it follows and when
// it shows come with the item in hand.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CGrabbedItemIcon : public CWidget {
    ZK_RTTI_CLASS(CGrabbedItemIcon)

public:
    CGrabbedItemIcon() noexcept = default;
};

}  // namespace zk
