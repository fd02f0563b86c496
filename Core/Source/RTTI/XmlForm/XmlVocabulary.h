#pragma once
// Element and attribute names of the object XML form.

namespace zk::xmlform {

inline constexpr char kProperty[] = "PROPERTY";
inline constexpr char kName[] = "NAME";
inline constexpr char kMultiValued[] = "MULTIVALUED";
inline constexpr char kValue[] = "VALUE";
inline constexpr char kGroup[] = "GROUP";
inline constexpr char kTriggers[] = "TRIGGERS";
inline constexpr char kTrigger[] = "TRIGGER";
inline constexpr char kTriggerName[] = "name";
inline constexpr char kCustomData[] = "CUSTOMDATA";

}  // namespace zk::xmlform
