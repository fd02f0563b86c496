#pragma once
// The list the editor offers for the filters' "Content Type": the game
// content kinds by number, 0 the standard game ("Content_SE"), 1 the
// collector's-edition content ("Content_CE"), 2 the extras
// ("Content_Extras").

#include <memory>

namespace zk {

class CDropDownList;

std::shared_ptr<CDropDownList> GameContentKindChoices();

}  // namespace zk
