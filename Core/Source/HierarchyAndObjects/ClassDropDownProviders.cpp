#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"

#include "Core/Source/SchemaAndProperty/DropDownList.h"

namespace zk {

std::shared_ptr<CDropDownList> ActionClassDropDownProvider() { return CreateClassDropDownList("CActionLogic"); }

std::shared_ptr<CDropDownList> ConditionClassDropDownProvider() { return CreateClassDropDownList("CCondition"); }

std::shared_ptr<CDropDownList> TimerClassDropDownProvider() { return CreateClassDropDownList("CTimer"); }

// By name, as the action list does: the comment definitions live above this
// layer, and a build without them still gets its "..." entry.
std::shared_ptr<CDropDownList> CommentDefinitionClassDropDownProvider() {
    return CreateClassDropDownList("CCommentDefinition");
}

}  // namespace zk
