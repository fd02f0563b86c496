// The class list behind an item definition's "Appearances".

#include "Core/Source/GameObjects/Items/ItemAppearancePresetDropDown.h"

#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

namespace zk {

std::shared_ptr<CDropDownList> ItemAppearancePresetDropDownProvider() {
    return ClassDropDownOf<CItemAppearancePreset>();
}

}  // namespace zk
