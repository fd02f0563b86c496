// CPAHintLogic: the entry points, the candidates, the scene cache, the
// generator and the shuffles.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"

namespace zk {

CPAHintLogic::CPAHintLogic() = default;
CPAHintLogic::~CPAHintLogic() = default;

bool CPAHintLogic::SearchHint(const std::shared_ptr<CHierarchyObject>&, bool, HintList&, bool, bool,
                              const std::shared_ptr<CHierarchyObject>&) {
    return false;
}
bool CPAHintLogic::CheckHintFor(const std::vector<std::shared_ptr<CHierarchyObject>>&,
                                std::vector<std::shared_ptr<CHierarchyObject>>&) {
    return false;
}
bool CPAHintLogic::SearchItemUseHint(const std::shared_ptr<CHierarchyObject>&, const std::shared_ptr<CItem>&) {
    return false;
}
bool CPAHintLogic::HasHintInScene(const std::shared_ptr<CHierarchyObject>&) { return false; }
bool CPAHintLogic::SearchScene(const std::shared_ptr<CHierarchyObject>&, bool) { return false; }
void CPAHintLogic::CollectCandidates(const std::shared_ptr<CHierarchyObject>&) {}
bool CPAHintLogic::RunSearchSteps(bool) { return false; }
const std::shared_ptr<CPAHintLogic::ObjectList>& CPAHintLogic::GetSceneGameObjects(
    const std::shared_ptr<CHierarchyObject>& scene) {
    std::shared_ptr<ObjectList>& list = m_SceneCache[scene];
    if (!list) list = std::make_shared<ObjectList>();
    return list;
}
void CPAHintLogic::AddHint(const std::shared_ptr<SHintData>& hint) { m_Results.push_back(hint); }
int32_t CPAHintLogic::NextRandom(int32_t) { return 0; }

}  // namespace zk
