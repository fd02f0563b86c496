// CAddHintsAction: its field and its firing.

#include "Core/Source/GameObjects/Actions/Help/AddHintsAction.h"

#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <limits>

namespace zk {

ZK_RTTI_IMPLEMENT(CAddHintsAction, CActionLogic, 0)

bool CAddHintsAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAddHintsAction> fields(type);
    fields.Field("Amount", &CAddHintsAction::m_Amount);
    return true;
}

bool CAddHintsAction::DoFireAction() {
    std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance();
    std::shared_ptr<CHintStorage> storage = system ? system->GetHintStorage() : nullptr;
    if (storage) {
        // The stock is a signed count: an "Amount" beyond its range adds as
        // many as it can hold rather than taking hints away.
        const uint32_t limit = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
        storage->AddHints(static_cast<int32_t>(std::min(m_Amount, limit)));
    } else {
        LogError(__FILE__, __LINE__, "zk::CAddHintsAction::DoFireAction", 0, "HintStorage not available.");
    }
    return true;
}

}  // namespace zk
