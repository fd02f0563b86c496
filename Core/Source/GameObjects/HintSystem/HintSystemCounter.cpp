// CHintSystem: the counter button's forwards and the hint stock. Each
// forward warns when "Hint button" is not a counter button.

#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

std::shared_ptr<CHintButtonWithCounter> HintCounterButtonOf(const CHintSystem& system) {
    return rtti_pointer_cast<CHintButtonWithCounter>(system.GetHintButton());
}

}  // namespace

void CHintSystem::StartHintButtonWaitState() {
    if (std::shared_ptr<CHintButtonWithCounter> button = HintCounterButtonOf(*this)) {
        button->StartWaitState();
        return;
    }
    // The three warnings keep their long-standing spelling.
    LogWarning(__FILE__, __LINE__, "zk::CHintSystem::StartHintButtonWaitState", 0,
               "StartHintButtonWaitState not suported in currntly selected hint button");
}

void CHintSystem::EndHintButtonWaitState() {
    if (std::shared_ptr<CHintButtonWithCounter> button = HintCounterButtonOf(*this)) {
        button->EndWaitState();
        return;
    }
    LogWarning(__FILE__, __LINE__, "zk::CHintSystem::EndHintButtonWaitState", 0,
               "EndHintButtonWaitState not suported in currently selected hint button");
}

void CHintSystem::RefreshHintButton() {
    if (std::shared_ptr<CHintButtonWithCounter> button = HintCounterButtonOf(*this)) {
        button->RefreshCounter();
        return;
    }
    LogWarning(__FILE__, __LINE__, "zk::CHintSystem::RefreshHintButton", 0,
               "This button type does not support refresh");
}

std::shared_ptr<CHintStorage> CHintSystem::GetHintStorage() {
    if (!m_HintStorage) m_HintStorage = std::make_shared<CHintStorage>();
    return m_HintStorage;
}

}  // namespace zk
