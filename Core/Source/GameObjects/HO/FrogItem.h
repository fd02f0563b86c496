#pragma once
// CFrogItem: a piece of a frog element's picture, found like any hidden
// object. It flies to its silhouette ("Frog element image") instead of a
// text label, and all pieces of one element share the element's path as
// their display name.

#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include <memory>
#include <string>

namespace zk {

class CFrogElement;

class CFrogItem : public CHOItemBase {
    ZK_RTTI_CLASS(CFrogItem)

public:
    CFrogItem() noexcept = default;

    bool IsFrogItem() const override { return true; }
    const std::string& GetDisplayName() const override { return m_DisplayName; }
    vec2 GetPositionInInventory() override;
    std::shared_ptr<CWidget> GetLabel() const override;
    void OnLoad() override;
    // As every item, and the item's element shows with its scene.
    void OnInstanceStarted(bool firstTime) override;
    // The frog element the item's "Frog element image" lies in, found on
    // first use and kept while it lives.
    std::shared_ptr<CFrogElement> GetFrogElement() const;

    reference_ptr<CPanel> m_FrogElementImage;  // "Frog element image"

private:
    mutable std::weak_ptr<CFrogElement> m_FrogElement;
    std::string m_DisplayName;
};

}  // namespace zk
