#pragma once
// CWidgetContainer: a panel that spaces the visible widgets of its list
// "Widgets:" evenly along its width or (the default) its height: the free
// space is shared into equal gaps before, between and after them, and
// widgets larger than the container are packed edge to edge from its start.
// It listens to each listed widget's "OnAccessChanged", so a row of buttons
// closes up or spreads out at once when one of them hides or shows.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CWidgetContainer : public CPanel {
    ZK_RTTI_CLASS(CWidgetContainer)

public:
    // "Distribution Align": along the height; any other value is along the
    // width.
    static constexpr int32_t kAlongHeight = 1;
    static constexpr int32_t kAlongWidth = 0;

    CWidgetContainer() noexcept = default;
    ~CWidgetContainer() override;

    // Places the visible listed widgets; the cross axis is left alone.
    void EqualDistribution();

    const std::vector<reference_ptr<CWidget>>& GetWidgets() const { return m_Widgets; }
    int32_t GetDistributionAlign() const { return m_DistributionAlign; }

    // --- Inherited operations ---
    // Outside the editor, each listed widget's "OnAccessChanged" is connected
    // to "EqualDistribution"; a reference that does not resolve now is
    // skipped for good.
    void OnLoad() override;
    // The "Distribute" command distributes.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // "OnAccessChanged", then (outside the editor) a distribution.
    void OnVisibilityChange() override;

private:
    // The listed widgets that resolve and are visible, in list order.
    void CollectVisibleMembers(std::vector<std::shared_ptr<CWidget>>& out) const;

    std::vector<reference_ptr<CWidget>> m_Widgets;  // "Widgets:"
    int32_t m_DistributionAlign = kAlongHeight;     // "Distribution Align"
};

}  // namespace zk
