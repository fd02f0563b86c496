#pragma once
// CNewObjectPanel: the inventory's item panel, which shows a newly found
// item big on screen before it goes into the bar. This form keeps whether
// it is shown and hiding it ("DropToInventory"); the items it holds and
// their flights come with the rest of the class.

#include "Core/Source/Widgets/Panel.h"

#include <string>

namespace zk {

class CNewObjectPanel : public CPanel {
    ZK_RTTI_CLASS(CNewObjectPanel)

public:
    CNewObjectPanel() noexcept = default;

    bool IsShown() const { return m_Shown; }
    // Shows the panel ("OnPanelShow").
    virtual void ShowPanel();
    // Hides the panel and sends its items on ("OnPanelHide").
    virtual void DropToInventory();
    // The font of the panel's item label; false while it has none.
    virtual bool GetLabelFontName(std::string&) { return false; }

private:
    bool m_Shown = false;
};

}  // namespace zk
