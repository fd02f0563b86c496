#pragma once
// CStrategyGuidePage: a page layout of the strategy guide, made by the
// designer: a title label, a content label and image slots. The guide uses
// one as the template every content page is measured against and shown in,
// and may use another as its table of contents.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class CDynamicLabel;
class CStrategyGuidePopupSwitcher;

class CStrategyGuidePage : public CPanel {
    ZK_RTTI_CLASS(CStrategyGuidePage)

public:
    CStrategyGuidePage() noexcept = default;
    ~CStrategyGuidePage() override;

    // Whether the text (steps joined by the label's "\n" escape) fits the
    // content label; an empty text always fits. An unset content label or
    // one without vertical alignment is logged and fits nothing.
    bool CheckIfTextFits(const std::string& text);
    // The fonts of the title and content labels; false when unset.
    bool GetTitleFont(std::string& out);
    bool GetContentFont(std::string& out);
    // The text shown as it is; false when the label is unset.
    bool SetContentText(const std::string& text);
    bool SetTitleText(const std::string& text);
    // The slot shows the thumbnail and remembers the full-size image; an
    // empty thumbnail hides it. False for a slot past the list or unset.
    bool SetPopupImage(uint32_t slot, const std::string& thumbnail, const std::string& image);

    reference_ptr<CDynamicLabel> m_TitleLabel;                             // "Title Label"
    reference_ptr<CDynamicLabel> m_ContentLabel;                           // "Content Label"
    std::vector<reference_ptr<CStrategyGuidePopupSwitcher>> m_ImageSlots;  // "Image Popup Switchers"
};

}  // namespace zk
