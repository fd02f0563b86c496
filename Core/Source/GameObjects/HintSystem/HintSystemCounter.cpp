// CHintSystem: the counter button's forwards and the hint stock.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/GameObjects/HintSystem/HintStorage.h"

namespace zk {

void CHintSystem::StartHintButtonWaitState() {}
void CHintSystem::EndHintButtonWaitState() {}
void CHintSystem::RefreshHintButton() {}
std::shared_ptr<CHintStorage> CHintSystem::GetHintStorage() {
    if (!m_HintStorage) m_HintStorage = std::make_shared<CHintStorage>();
    return m_HintStorage;
}

}  // namespace zk
