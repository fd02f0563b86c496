#pragma once
// CHsProbeHook: a hint hook whose priorities and answers a test sets after
// loading. It notes every question the search asks it ("use", "item <name>
// in hand <name>", "itemv2 <name>") and answers the use question with
// useAnswer and the item question true for the item named itemAnswer.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hstest {

class CHsProbeHook : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CHsProbeHook)
public:
    CHsProbeHook() = default;

    bool CheckUseHint() override;
    int32_t GetUseHintPriority() override { return usePriority; }
    int32_t GetItemHintPriority() override { return itemPriority; }
    int32_t GetItemV2HintPriority() override { return itemV2Priority; }
    bool CheckItemHint(const std::shared_ptr<zk::CItem>& item) override;
    bool TryItemV2(const zk::HierarchyObjectPtr& entry) override;

    int32_t usePriority = kDefaultUseHintPriority;
    int32_t itemPriority = kDefaultItemHintPriority;
    int32_t itemV2Priority = kDefaultItemV2HintPriority;
    bool useAnswer = false;
    std::string itemAnswer;
    std::vector<std::string> asked;
};

}  // namespace hstest
