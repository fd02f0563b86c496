#include "Core/Source/GameObjects/Items/ItemV2Animation.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Animation, CHierarchyObject, 0)

bool CItemV2Animation::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CItemV2Animation::Update(float /*timeStep*/) {}
void CItemV2Animation::Finish() {}
std::shared_ptr<CItemV2Widget> CItemV2Animation::GetWidget() { return nullptr; }
void CItemV2Animation::SetWidget(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}

}  // namespace zk
