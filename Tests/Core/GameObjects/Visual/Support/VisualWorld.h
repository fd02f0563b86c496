#pragma once
// The visual objects' test world: a temporary game folder with a real PNG
// texture mounted as the engine's data, the null renderer reading it, and
// maps built in code (game or editor hierarchies), written by the engine's
// writer (map file and binary twin) and loaded back through the file system.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace visualtest {

using namespace zk;

inline constexpr const char* kVWTexturePng = "art/cloth.png";  // 16 x 16

using VWFields = std::vector<std::pair<std::string, std::string>>;

// Sets a field (full name, "Group.Name") from its text form, as a map file
// does, and tells the object.
void VWSetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// The same without telling the object (a value as a file holds it).
void VWStoreField(CHierarchyObject& object, const std::string& field, const std::string& text);

class VisualWorld : public ::testing::Test {
protected:
    VisualWorld();
    ~VisualWorld() override;

    std::shared_ptr<CHierarchy> NewMap(const std::string& name, bool editor = false);
    // An object of the class under the root, placed and sized, with the
    // fields set from text.
    HierarchyObjectPtr Add(CHierarchy& map, const std::string& className, const std::string& name, float width,
                           float height, const VWFields& fields = {});
    // Writes the map (file and binary twin), loads one of them (the twin
    // unless told) into a new game hierarchy, loads its resources, enters it
    // and updates it once.
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file,
                                             bool fromMapFile = false);

    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& in, const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        if (in) in->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* held = CHierarchyObject::From(object))
                if (held->GetName() == name) return rtti_pointer_cast<T>(held->GetSelf());
        return nullptr;
    }
    // A new object of the class in a new map, found back by type.
    template <class T>
    std::shared_ptr<T> MakeOne(const std::string& className, float width, float height, bool editor = false,
                               const VWFields& fields = {}) {
        std::shared_ptr<CHierarchy> made = NewMap("Made", editor);
        Add(*made, className, "Object", width, height, fields);
        return Find<T>(made, "Object");
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-visual", 1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> maps;
};

}  // namespace visualtest
