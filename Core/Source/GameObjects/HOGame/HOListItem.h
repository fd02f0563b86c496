#pragma once
// CHOListItem: one entry of the HO list, showing one item or several
// similar items as one. Its look (a child "appearance") follows its items:
// active, inactive or found, changed through the mechanics' transitions.
// While the mechanics has a sonar panel, the pointer over an entry shows
// its first item's icon there.
//
// Files: HOListItem.cpp (fields, items, changing the look, the sonar),
// HOListItemPresentation.cpp (building a look).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CHOGameItem;
class CHOMechanics;
class CPanel;
class CTransition;
struct SHOAppearance;

class CHOListItem : public CWidget {
    ZK_RTTI_CLASS(CHOListItem)

public:
    CHOListItem() noexcept;
    ~CHOListItem() override;

    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;

    void AddItem(const std::shared_ptr<CHOGameItem>& item);
    std::vector<std::shared_ptr<CHOGameItem>> GetItems() const;
    void ClearItems() { m_Items.clear(); }
    int32_t CountFound() const;
    bool HasActiveItem() const;
    bool AreAllFound() const;
    std::shared_ptr<CHierarchyObject2D> CreatePresentation(const SHOAppearance& record);
    void ApplyAppearance(const SHOAppearance& record);
    void ChangeAppearance(const SHOAppearance& record, const std::shared_ptr<CTransition>& transition);
    std::shared_ptr<CHierarchyObject2D> GetPresentation() const;
    // Bound "TransitionEnded": the end callback of the entry's transitions.
    void TransitionEnded(std::shared_ptr<CTransition> /*transition*/) {}

    std::vector<reference_ptr<CHOGameItem>> m_Items;  // "Item"

private:
    // The mechanics and its "Sonar panel" when the sonar may show this
    // entry: not all found, and the first item's game, its mechanics and
    // the panel resolve.
    std::shared_ptr<CHOMechanics> GetSonarOwner(std::shared_ptr<CPanel>& panel) const;
    // The look's parts under "appearance" (HOListItemPresentation.cpp).
    void AddIcon(const SHOAppearance& record, const CHOMechanics& mechanics, const CHOGameItem& first,
                 CHierarchyObject2D& appearance);
    void AddNameLabel(const SHOAppearance& record, const CHOGameItem& first, CHierarchyObject2D& appearance);
    void DeletePresentation(const std::shared_ptr<CHierarchyObject2D>& presentation);

    reference_ptr<CHierarchyObject2D> m_Presentation;
};

}  // namespace zk
