#include "Core/Source/GameObjects/Dialogs/PageNumberLabel.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Dialogs/PageContainerLookup.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPageNumberLabel, CDynamicLabel, 0)

namespace {

constexpr const char* kUpdateMethod = "UpdatePageNumber";
// Every character a caption of digits and the default divider can hold.
constexpr const char* kPageNumberGlyphs = "0123456789 /";

}  // namespace

bool CPageNumberLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPageNumberLabel;
    FieldTable<C> fields(type);
    fields.Field("Page Container", &C::m_PageContainer);
    fields.Field("Display Page Count", &C::m_DisplayPageCount)
        .Description(
            "If set to true, label will add page count to displayed information. \n"
            "Format: PageNumber / PageCount");
    fields.Field("Divider string", &C::m_DividerString)
        .Description("Custom divider string used when displaying PageCount.\n Default: ' / '  ");
    DeclareFunction(type, kUpdateMethod, &C::UpdatePageNumber);
    return true;
}

std::shared_ptr<CPageContainer> CPageNumberLabel::GetPageContainer() const {
    return FindPageContainer(*this, m_PageContainer);
}

void CPageNumberLabel::UpdatePageNumber() {
    std::shared_ptr<CPageContainer> container = GetPageContainer();
    if (!container) return;
    std::string caption = std::to_string(static_cast<int>(container->GetCurrentPage()));
    if (m_DisplayPageCount) caption += m_DividerString + std::to_string(static_cast<int>(container->GetPageCount()));
    SetCaption(caption);
}

void CPageNumberLabel::OnLoad() {
    CDynamicLabel::OnLoad();
    // Tool hierarchies make no run-time connections, but still show a number.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsToolHierarchy())
        if (std::shared_ptr<CPageContainer> container = GetPageContainer())
            container->ConnectUniqueTriggerTo("OnShowNewPage", GetSelf(), kUpdateMethod);
    UpdatePageNumber();
}

void CPageNumberLabel::EnterLocation() {
    CDynamicLabel::EnterLocation();
    UpdatePageNumber();
}

void CPageNumberLabel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CDynamicLabel::GatherFontTexts(out);
    out.emplace_back(GetFont(), kPageNumberGlyphs);
    out.emplace_back(GetFont(), m_DividerString);
}

}  // namespace zk
