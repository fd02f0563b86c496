#pragma once
// A map switch on its way: the target, the switcher that asked for it (none
// for requests made in code) and how it runs.

#include <memory>

namespace zk {

class CHierarchySwitcher;
class CProject_Hierarchy;

struct SMapSwitchRequest {
    bool useFader = false;
    std::weak_ptr<CHierarchySwitcher> switcher;
    std::shared_ptr<CProject_Hierarchy> target;
    bool switchOnSave = false;
    bool newGameRequested = false;
};

}  // namespace zk
