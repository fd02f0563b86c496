#pragma once
// The drop-down of an item definition's "Appearances" list: the preset
// classes a designer may add to it.

#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <memory>

namespace zk {

// "..." first, then CItemAppearancePreset and every non-abstract class
// derived from it, in the registry's class-tree order.
std::shared_ptr<CDropDownList> ItemAppearancePresetDropDownProvider();

}  // namespace zk
