// The drop-down list of the game content kinds.

#include "Core/Source/GameObjects/Filters/ContentKindChoices.h"

#include "Core/Source/GameObjects/Conditions/GameContentKinds.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <cstdint>

namespace zk {

std::shared_ptr<CDropDownList> GameContentKindChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    if (!list) return list;
    for (int32_t kind = 0; const char* name = GameContentNameOfKind(kind); ++kind) list->AddIntItem(kind, name);
    return list;
}

}  // namespace zk
