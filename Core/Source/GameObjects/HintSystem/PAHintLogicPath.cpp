// CPAHintLogic: the breadth-first walk through the switchers that lead to
// other scenes.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

bool CPAHintLogic::SearchHintOnLocationSwitchers(const std::shared_ptr<CHierarchyObject>&, bool,
                                                 const std::shared_ptr<CHierarchyObject>&) {
    return false;
}
void CPAHintLogic::CollectSwitchers(const std::shared_ptr<CHierarchyObject>&, bool,
                                    std::vector<std::shared_ptr<CSwitcherHolder>>&) {}
std::shared_ptr<CHierarchyObject> CPAHintLogic::GetSwitcherTarget(const CSwitcherHolder&) { return nullptr; }
bool CPAHintLogic::HasOpenIhosInstanceIn(const std::shared_ptr<CHierarchyObject>&) { return false; }

}  // namespace zk
