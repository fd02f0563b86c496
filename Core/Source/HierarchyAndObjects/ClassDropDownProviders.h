#pragma once
// Drop-down providers for fields whose value is a class name: each answers a
// fresh list with "..." first, then the fitting classes.

#include <memory>

namespace zk {

class CDropDownList;

// Classes derived from "CActionLogic" (the event fields).
std::shared_ptr<CDropDownList> ActionClassDropDownProvider();
// Classes derived from "CCondition" (condition-list fields).
std::shared_ptr<CDropDownList> ConditionClassDropDownProvider();
// Classes derived from "CTimer" (the "Timers" field of every scene object).
std::shared_ptr<CDropDownList> TimerClassDropDownProvider();

}  // namespace zk
