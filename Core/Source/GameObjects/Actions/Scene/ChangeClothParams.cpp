// CChangeClothParams: its fields and the description it hands the cloth.
#include "Core/Source/GameObjects/Actions/Scene/ChangeClothParams.h"

#include "Core/Source/GameObjects/Visual/Cloth2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeClothParams, CActionLogic, 0)

bool CChangeClothParams::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CChangeClothParams> fields(type);
    fields.Field("Target", &CChangeClothParams::m_Target);
    fields.Field("Points Description Relative", &CChangeClothParams::m_PointsDescriptionRelative);
    return true;
}

bool CChangeClothParams::DoFireAction() {
    std::shared_ptr<CCloth2D> cloth = m_Target.lock();
    if (!cloth) return false;
    cloth->ChangeParams(m_PointsDescriptionRelative);
    ZK_LOG_MESSAGE(1, "CChangeClothParams::DoFireAction");
    return true;
}

}  // namespace zk
