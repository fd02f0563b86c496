#pragma once
// CPageNumberLabel: shows the current page of its page container ("Page
// Container", else the nearest container above it), optionally followed by
// the divider and the page count. It refreshes on load, on entering the
// location and whenever its container announces a new page.

#include "Core/Source/Widgets/DynamicLabel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CPageContainer;

class CPageNumberLabel : public CDynamicLabel {
    ZK_RTTI_CLASS(CPageNumberLabel)

public:
    CPageNumberLabel() noexcept = default;

    void OnLoad() override;
    void EnterLocation() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    std::shared_ptr<CPageContainer> GetPageContainer() const;
    // "UpdatePageNumber": the caption from the container's current page;
    // unchanged without a container.
    void UpdatePageNumber();

    reference_ptr<CPageContainer> m_PageContainer;  // "Page Container"
    bool m_DisplayPageCount = false;                // "Display Page Count"
    std::string m_DividerString = " / ";            // "Divider string"
};

}  // namespace zk
