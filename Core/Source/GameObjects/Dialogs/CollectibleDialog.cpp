#include "Core/Source/GameObjects/Dialogs/CollectibleDialog.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectibleDialog, CDialog, 0)

CCollectibleDialog::~CCollectibleDialog() = default;

bool CCollectibleDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCollectibleDialog> fields(type);
    fields.Field("Pausing game", &CCollectibleDialog::m_PausingGame)
        .Description("When selected dialog will pause game when shown");
    return true;
}

}  // namespace zk
