#pragma once
// CCursorObject: the 2D object that draws the cursor as an image when the
// system pointer cannot show it. The project creates it under the top scene
// of the current map; it draws on render layer 14, above the scene layers.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

namespace zk {

class CCursorObject : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CCursorObject)

public:
    static constexpr uint8_t kCursorRenderLayer = 14;

    CCursorObject() noexcept;
};

}  // namespace zk
