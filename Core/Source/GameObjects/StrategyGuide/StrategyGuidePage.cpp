// CStrategyGuidePage: the class definition, the fit test of a page's text
// and the filling of its labels and image slots.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePopupSwitcher.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStrategyGuidePage, CPanel, 0)

CStrategyGuidePage::~CStrategyGuidePage() = default;

bool CStrategyGuidePage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStrategyGuidePage;
    FieldTable<C> fields(type);
    fields.Field("Title Label", &C::m_TitleLabel);
    fields.Field("Content Label", &C::m_ContentLabel);
    fields.Field("Image Popup Switchers", &C::m_ImageSlots);
    return true;
}

bool CStrategyGuidePage::CheckIfTextFits(const std::string& text) {
    if (text.empty()) return true;
    std::shared_ptr<CDynamicLabel> label = m_ContentLabel.lock();
    if (!label) {
        LogError(__FILE__, __LINE__, "zk::CStrategyGuidePage::CheckIfTextFits", 0,
                 "Content Label in StrategyGuidePage not set! %s", GetPath().c_str());
        return false;
    }
    if (label->GetVerticalAlign() == EVerticalAlign::None) {
        LogError(__FILE__, __LINE__, "zk::CStrategyGuidePage::CheckIfTextFits", 0,
                 "Content Label in StrategyGuidePage have unsupported Vertical Align! %s", GetPath().c_str());
        return false;
    }
    // The real label lays the text out, so the test sees the real breaks.
    label->SetTranslatedCaption(text);
    const unsigned lines = label->GetLineCount();
    bool fits = true;
    if (lines > 0) fits = label->GetLineTop(0) >= 0.0f && label->GetHeight() >= label->GetLineBottom(lines - 1);
    label->Clear();
    return fits;
}

bool CStrategyGuidePage::GetTitleFont(std::string& out) {
    std::shared_ptr<CDynamicLabel> label = m_TitleLabel.lock();
    if (!label) return false;
    out = label->GetFont();
    return true;
}

bool CStrategyGuidePage::GetContentFont(std::string& out) {
    std::shared_ptr<CDynamicLabel> label = m_ContentLabel.lock();
    if (!label) return false;
    out = label->GetFont();
    return true;
}

bool CStrategyGuidePage::SetContentText(const std::string& text) {
    std::shared_ptr<CDynamicLabel> label = m_ContentLabel.lock();
    if (!label) return false;
    label->SetTranslatedCaption(text);
    return true;
}

bool CStrategyGuidePage::SetTitleText(const std::string& text) {
    std::shared_ptr<CDynamicLabel> label = m_TitleLabel.lock();
    if (!label) return false;
    label->SetTranslatedCaption(text);
    return true;
}

bool CStrategyGuidePage::SetPopupImage(uint32_t slot, const std::string& thumbnail, const std::string& image) {
    if (slot >= m_ImageSlots.size()) return false;
    std::shared_ptr<CStrategyGuidePopupSwitcher> switcher = m_ImageSlots[slot].lock();
    if (!switcher) return false;
    if (thumbnail.empty()) {
        switcher->SetVisible(false);
        return true;
    }
    switcher->SetVisible(true);
    switcher->SetImageName(image);
    switcher->SetTextureName(thumbnail);
    return true;
}

}  // namespace zk
