#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2SimpleAppearance, CItemV2Appearance, 0)

bool CItemV2SimpleAppearance::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CItemV2SimpleAppearance::OnCreate(bool /*loading*/) {}
void CItemV2SimpleAppearance::OnLoad() {}
void CItemV2SimpleAppearance::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {}
void CItemV2SimpleAppearance::OnVisibilityChange() {}
void CItemV2SimpleAppearance::StartHighlighter(bool /*transform*/) {}
void CItemV2SimpleAppearance::HighlighterEnded() {}
void CItemV2SimpleAppearance::SetTextureName(const std::string& /*name*/) {}
void CItemV2SimpleAppearance::FitToImage() {}

}  // namespace zk
