#pragma once
// The inventory's item as the type of a reflected argument, for classes of
// the game floor that cannot see the item's class (it lives in the inventory
// wing above): the registry resolves it by name when the functions
// initialise. Until the item class registers, such a function is refused
// with the reflection kit's "can't resolve" line; once it has, the type is
// the one the item's own class definition gives.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/FunctionTypes.h"

namespace zk {

class CItem;

template <>
struct TypeDescTraits<CItem> {
    static constexpr int32_t kModifier = 0;
    static std::shared_ptr<CTypeInfo> Type() { return CRTTISystem::FindType("CItem", false); }
};

}  // namespace zk
