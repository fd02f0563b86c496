// The preset classes offered in a definition's "Appearances" list. This form
// offers no class yet; the list of preset classes comes with the registration
// of the item classes.

#include "Core/Source/GameObjects/Items/ItemAppearancePresetDropDown.h"

#include "Core/Source/SchemaAndProperty/DropDownList.h"

namespace zk {

std::shared_ptr<CDropDownList> ItemAppearancePresetDropDownProvider() { return CDropDownList::Create(kValueString); }

}  // namespace zk
