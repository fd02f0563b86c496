#pragma once
// CItemsSettings: the second item system's settings object, placed once in
// the game's data: whether a dragged item lights up over a game object that
// takes items.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CItemsSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemsSettings)

public:
    CItemsSettings() = default;

    // The cached settings while they live; else the first found in the
    // context's tree (then cached); empty without context or settings.
    static std::shared_ptr<CItemsSettings> GetInstance(const HierarchyObjectPtr& context);

    bool IsDraggedItemHighlightOverAE() const { return m_DraggedItemHighlightOverAE; }

private:
    bool m_DraggedItemHighlightOverAE = true;  // "Dragged item highlight over AE"
};

}  // namespace zk
