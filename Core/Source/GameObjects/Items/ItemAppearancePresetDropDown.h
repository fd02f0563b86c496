#pragma once
// The drop-down of a definition's "Appearances" list: the preset classes the
// editor offers for a new entry.

#include <memory>

namespace zk {

class CDropDownList;

std::shared_ptr<CDropDownList> ItemAppearancePresetDropDownProvider();

}  // namespace zk
