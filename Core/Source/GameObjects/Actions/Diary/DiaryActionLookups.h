#pragma once
// What the diary actions look up: the page generator an objective sits
// under.

#include <memory>

namespace zk {

class CDiaryObjective;
class CDiaryPageGenerator;

namespace DiaryActions {

// The first CDiaryPageGenerator among the objective's ancestors.
std::shared_ptr<CDiaryPageGenerator> FindPageGeneratorAbove(const std::shared_ptr<CDiaryObjective>& objective);

}  // namespace DiaryActions
}  // namespace zk
