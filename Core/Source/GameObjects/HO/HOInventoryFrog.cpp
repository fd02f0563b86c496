// The finale of a "Super Frog" instance: the completed frog elements fly to
// the instance's "Super Frog Final Image" (with particles and their
// scenarios, or fading), the final image is revealed, and its end finishes
// the game.

#include "Core/Source/GameObjects/HO/HOInventory.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CHOInventory::PlaySuperFrogFinale() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    LogWarning(__FILE__, __LINE__, "zk::CHOInventory::PlaySuperFrogFinale", 0,
               "Super Frog finale not available, finishing HO game: %s", instance ? instance->GetPath().c_str() : "");
    SuperFrogGameFinished();
}

}  // namespace zk
