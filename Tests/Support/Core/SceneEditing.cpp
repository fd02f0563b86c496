#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace ZarnelTest {

zk::HierarchyObjectPtr AddObject(zk::CHierarchy& hierarchy, const std::string& className, const std::string& name,
                                 const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr made = hierarchy.CreateObject(className, name, parent);
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

void SetField(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    zk::FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

std::string FieldText(zk::CHierarchyObject& object, const std::string& field) {
    zk::FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    std::string text;
    EXPECT_TRUE(found && found->ToString(&object, text)) << field;
    return text;
}

void EditField(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, "");
    ASSERT_TRUE(property) << field;
    EXPECT_TRUE(property->SetFromText(text)) << field << " = " << text;
}

}  // namespace ZarnelTest
