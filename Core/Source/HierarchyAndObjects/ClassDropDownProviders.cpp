#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"

#include "Core/Source/SchemaAndProperty/DropDownList.h"

namespace zk {

std::shared_ptr<CDropDownList> ActionClassDropDownProvider() { return CreateClassDropDownList("CActionLogic"); }

std::shared_ptr<CDropDownList> ConditionClassDropDownProvider() { return CreateClassDropDownList("CCondition"); }

std::shared_ptr<CDropDownList> TimerClassDropDownProvider() { return CreateClassDropDownList("CTimer"); }

}  // namespace zk
