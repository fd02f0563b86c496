// CDiaryPageNumber: its fields, its caption from the tab's page and count,
// and the glyphs its font must hold.

#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"

#include "Core/Source/GameObjects/Diary/DiaryAncestorLookup.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryPageNumber, CLabel, 0)

bool CDiaryPageNumber::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryPageNumber;
    FieldTable<C> fields(type);
    fields.Field("Page number type", &C::m_PageNumberType, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Select a the type of the page number.");
    fields.Field("Display Page Count", &C::m_DisplayPageCount)
        .Description(
            "If set to true, label will add page count to displayed information. \n"
            "Format: PageNumber / PageCount");
    fields.Field("Divider String", &C::m_DividerString)
        .Description(
            "Custom divider string used when displaying PageCount.\n"
            " Default: ' / '  ");
    return true;
}

void CDiaryPageNumber::FindTab() {
    m_Tab = reference_ptr<CDiaryTab>();
    KeepNearestAncestor(*this, m_Tab);
}

void CDiaryPageNumber::UpdateText() {
    std::shared_ptr<CDiaryTab> tab = m_Tab.lock();
    if (!tab) {
        FindTab();
        tab = m_Tab.lock();
    }
    if (!tab) return;
    const int32_t page = std::max(tab->GetCurrentPage(), 0);
    const int32_t count = std::max(tab->GetPageCount(), 1);
    int32_t shown = page;
    int32_t total = count;
    switch (m_PageNumberType) {
        case kSpreadLeftPage:
            shown = 2 * page + 1;
            total = 2 * count;
            break;
        case kSpreadRightPage:
            shown = 2 * page + 2;
            total = 2 * count;
            break;
        case kSinglePage:
            shown = page + 1;
            break;
        default:
            break;
    }
    std::string caption = std::to_string(shown);
    if (m_DisplayPageCount) caption += m_DividerString + std::to_string(total);
    SetCaption(caption);
}

void CDiaryPageNumber::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLabel::GatherFontTexts(out);
    // Whatever the caption holds now, any page number may be shown later.
    out.emplace_back(GetFont(), "0123456789 /");
    out.emplace_back(GetFont(), m_DividerString);
}

}  // namespace zk
