#pragma once
// CHookJournal: a hint hook that notes what it was asked to do, as
// "hint", "with <object>" or "on <object>".

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"

#include <string>
#include <vector>

namespace projecttest {

class CHookJournal : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CHookJournal)
public:
    CHookJournal() = default;
    bool ExecuteHint() override;
    bool ExecuteHintWith(const zk::HierarchyObjectPtr& object) override;
    bool ExecuteHintOn(const zk::HierarchyObjectPtr& object) override;

    std::vector<std::string> calls;
};

}  // namespace projecttest
