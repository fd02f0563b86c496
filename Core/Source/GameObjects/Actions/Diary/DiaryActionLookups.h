#pragma once
// What the diary actions look up: the page generator an objective sits
// under.

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CDiaryObjective;
class CDiaryPageGenerator;

namespace DiaryActions {

// The first CDiaryPageGenerator among the objective's ancestors.
std::shared_ptr<CDiaryPageGenerator> FindPageGeneratorAbove(const std::shared_ptr<CDiaryObjective>& objective);

// The generator kept in `kept`; when none is kept, the first one above the
// objective, which is then kept.
std::shared_ptr<CDiaryPageGenerator> KeepPageGenerator(reference_ptr<CDiaryPageGenerator>& kept,
                                                       const std::shared_ptr<CDiaryObjective>& objective);

}  // namespace DiaryActions
}  // namespace zk
