#pragma once
// CHOItem: the ordinary hidden object, named in the inventory's list by the
// dictionary text of its "HO Item name"; the found item flies to its label.

#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include <string>

namespace zk {

class CHOItem : public CHOItemBase {
    ZK_RTTI_CLASS(CHOItem)

public:
    CHOItem() noexcept = default;
    ~CHOItem() override;

    void OnLoad() override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& characters) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    const std::string& GetDisplayName() const override { return m_DisplayName; }
    // The centre of the label; the item's own position without one.
    vec2 GetPositionInInventory() override;
    std::shared_ptr<CWidget> GetLabel() const override { return m_Label.lock(); }
    vec2 GetHintOffset() const override { return m_HintOffset; }

    // Set by the inventory's label placement.
    void SetLabel(const std::shared_ptr<CWidget>& label) { m_Label = label; }
    const std::string& GetItemName() const { return m_ItemName; }

    std::string m_ItemName;             // "HO Item name"
    vec2 m_HintOffset{0.0f, 0.0f};      // "Hint Offset"

private:
    std::string m_DisplayName;
    std::weak_ptr<CWidget> m_Label;
};

}  // namespace zk
