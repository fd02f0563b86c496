#pragma once
// CFrogItem: a piece of a frog element's picture, found like any hidden
// object. This form knows its element; the flights into the element come
// with the frog variant's own issue.

#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include <memory>

namespace zk {

class CFrogElement;

class CFrogItem : public CHOItemBase {
    ZK_RTTI_CLASS(CFrogItem)

public:
    CFrogItem() noexcept = default;

    bool IsFrogItem() const override { return true; }
    // The frog element the item's "Frog element image" lies in.
    std::shared_ptr<CFrogElement> GetFrogElement() const;

    reference_ptr<CPanel> m_FrogElementImage;  // "Frog element image"
};

}  // namespace zk
