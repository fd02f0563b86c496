// The project participant behind InventoryResultEar.h.
#include "Tests/Core/GameObjects/Inventory/InventoryResultEar.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace inv_test {

std::vector<std::string>* g_InventoryResults = nullptr;

namespace {

class CInventoryResultEar : public zk::CProjectParticipant {
public:
    CInventoryResultEar() : zk::CProjectParticipant("Inventory result ear", 0) {}
    void OnGameEvent(zk::CProject&, const zk::SAchievementEventInfo& info) override {
        if (!g_InventoryResults || !zk::rtti_pointer_cast<zk::CInventory>(info.sender)) return;
        auto* about = dynamic_cast<zk::CHierarchyObject*>(info.object.get());
        g_InventoryResults->push_back(std::to_string(info.event) + "/" + std::to_string(info.attribute) + "/" +
                                      std::to_string(info.category) + " " + (about ? about->GetName() : "-"));
    }
};
ZK_PROJECT_PARTICIPANT(CInventoryResultEar);

}  // namespace

}  // namespace inv_test
