// CPAHintLogic: the ten search steps, the hidden-object step and the
// close-zoom step.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

namespace zk {

bool CPAHintLogic::SearchFor_CustomHint(int32_t, bool) { return false; }
bool CPAHintLogic::SearchFor_MinigameHint(bool) { return false; }
bool CPAHintLogic::SearchFor_UseItemV2OnObjectHint(bool) { return false; }
bool CPAHintLogic::SearchFor_UseItemOnObjectHint(bool) { return false; }
bool CPAHintLogic::SearchFor_UseHint(bool) { return false; }
bool CPAHintLogic::SearchFor_CollectObject(bool) { return false; }
bool CPAHintLogic::SearchFor_HoInstanceHint(const std::shared_ptr<CHierarchyObject>&) { return false; }
bool CPAHintLogic::SearchHintOnCloseZoom() { return false; }

}  // namespace zk
