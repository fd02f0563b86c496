#pragma once
// Objects set up in code as a map file or the editor would give them: made
// by class name under a parent, their fields set from the text form and read
// back in it. A step that fails fails the test.

#include "Core/Source/RTTI/RttiClass.h"

#include <string>

namespace zk {
class CHierarchy;
class CHierarchyObject;
}  // namespace zk

namespace ZarnelTest {

// An object of the class under the parent; null when the hierarchy refuses.
zk::HierarchyObjectPtr AddObject(zk::CHierarchy& hierarchy, const std::string& className, const std::string& name,
                                 const zk::HierarchyObjectPtr& parent);

// Sets the field from its text form and tells the object, as loading a map
// file does.
void SetField(zk::CHierarchyObject& object, const std::string& field, const std::string& text);
// The field's text form; empty when the class lacks the field.
std::string FieldText(zk::CHierarchyObject& object, const std::string& field);
// Sets the field from its text form through the object's property, as the
// editor does.
void EditField(zk::CHierarchyObject& object, const std::string& field, const std::string& text);

}  // namespace ZarnelTest
