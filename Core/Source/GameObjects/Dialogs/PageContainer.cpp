// Classes: CPageContainer, CPage

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPageContainer, CPanel, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPage, CPanel, 0)

// PLACEHOLDER bodies, replaced by the page container's own work.
void CPageContainer::OnLoad() { CPanel::OnLoad(); }
void CPageContainer::GetSupportedGamepadActions(std::vector<int32_t>&) {}
bool CPageContainer::OnGamepadAction(int32_t) { return false; }
bool CPageContainer::ShowNextPage() { return false; }
bool CPageContainer::ShowPrevPage() { return false; }
void CPageContainer::ShowFirstPage() {}
void CPageContainer::ShowLastPage() {}
void CPageContainer::ShowPage(uint32_t) {}
uint32_t CPageContainer::GetCurrentPage() { return m_CurrentPage; }
uint32_t CPageContainer::GetPageCount() const { return 0; }
void CPageContainer::OnNewPage() {}
void CPage::OnShowPage() {}

}  // namespace zk
