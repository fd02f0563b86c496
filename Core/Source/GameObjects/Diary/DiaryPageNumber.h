#pragma once
// CDiaryPageNumber: a label showing its tab's current page number, as single
// pages or as the left or right page of two-page spreads, optionally followed
// by a divider and the page count.

#include "Core/Source/Widgets/Label.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDiaryTab;

class CDiaryPageNumber : public CLabel {
    ZK_RTTI_CLASS(CDiaryPageNumber)

public:
    // "Page number type".
    static constexpr int32_t kSpreadLeftPage = 0;
    static constexpr int32_t kSpreadRightPage = 1;
    static constexpr int32_t kSinglePage = 2;

    CDiaryPageNumber() noexcept = default;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    // The caption from the tab's current page and page count; unchanged
    // without a tab.
    void UpdateText();
    // The first CDiaryTab above the label, remembered.
    void FindTab();

    int32_t m_PageNumberType = kSpreadLeftPage;  // "Page number type"
    bool m_DisplayPageCount = false;             // "Display Page Count"
    std::string m_DividerString = " / ";         // "Divider String"

private:
    reference_ptr<CDiaryTab> m_Tab;
};

}  // namespace zk
