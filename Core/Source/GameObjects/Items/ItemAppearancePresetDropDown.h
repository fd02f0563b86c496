#pragma once
// The drop-down of an item definition's "Appearances" list: the preset
// classes a designer may add to it.

#include <memory>

namespace zk {

class CDropDownList;

// "..." first, then CItemAppearancePreset and every non-abstract class
// derived from it, in the registry's class-tree order.
std::shared_ptr<CDropDownList> ItemAppearancePresetDropDownProvider();

}  // namespace zk
