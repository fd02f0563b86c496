#include "Core/Source/GameObjects/SaveIndicator.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSaveIndicator, CWidget, 0)

void CSaveIndicator::BeginSave() {
    m_Saving = true;
    ++m_SaveCount;
    FireActions("WillStart");
}

void CSaveIndicator::EndSave() { m_Saving = false; }

}  // namespace zk
