#pragma once
// Drop-down providers for fields whose value is a class name: each answers a
// fresh list with "..." first, then the fitting classes.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <memory>
#include <string>

namespace zk {

// The one line of a class-choice provider: the classes registered below T
// (T itself unless abstract), as names, or as object references for
// ValueType 13. A class that did not register lists "..." alone.
template <class T, int32_t ValueType = kValueString>
std::shared_ptr<CDropDownList> ClassDropDownOf() {
    const ClassTypeInfoPtr& type = T::GetStaticTypeInfo();
    return CreateClassDropDownList(type ? type->GetName() : std::string(), ValueType);
}

// Classes derived from "CActionLogic" (the event fields).
std::shared_ptr<CDropDownList> ActionClassDropDownProvider();
// Classes derived from "CCondition" (condition-list fields).
std::shared_ptr<CDropDownList> ConditionClassDropDownProvider();
// Classes derived from "CTimer" (the "Timers" field of every scene object).
std::shared_ptr<CDropDownList> TimerClassDropDownProvider();
// Classes derived from "CCommentDefinition" (the comment list of the
// comment-by-quality action).
std::shared_ptr<CDropDownList> CommentDefinitionClassDropDownProvider();

}  // namespace zk
