// The visual objects' test world: the game folder and its picture, maps
// written and loaded back.

#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/StbReference.h"

namespace visualtest {

namespace {

std::vector<uint8_t> VWCheckerPng(int size) {
    std::vector<uint32_t> pixels(size_t(size) * size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels[size_t(y) * size + x] = ((x + y) % 2) ? 0xFF0000FFu : 0xFF00FF00u;
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, size, size, 4, pixels.data(), size * 4);
    return png;
}

}  // namespace

VisualWorld::VisualWorld() {
    ground.folder.Write(kVWTexturePng, VWCheckerPng(16));
    ground.files->Rescan(nullptr);
}

VisualWorld::~VisualWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
}

std::shared_ptr<CHierarchy> VisualWorld::NewMap(const std::string& name, bool editor) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name, editor);
    maps.push_back(made);
    return made;
}

HierarchyObjectPtr VisualWorld::Add(CHierarchy& in, const std::string& className, const std::string& name, float width,
                                    float height, const VWFields& fields) {
    HierarchyObjectPtr made = in.CreateObject(className, name, in.GetRoot());
    EXPECT_TRUE(made) << className;
    auto* object = CHierarchyObject::From(made);
    if (auto* object2D = dynamic_cast<CHierarchyObject2D*>(object)) {
        object2D->SetWidth(width);
        object2D->SetHeight(height);
    }
    if (object)
        for (const auto& [field, text] : fields) VWSetField(*object, field, text);
    return made;
}

std::shared_ptr<CHierarchy> VisualWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file,
                                                      bool fromMapFile) {
    const std::string path = ground.folder.Path(file);
    const std::string twin = CHierarchy::GetBinaryFileName(path);
    EXPECT_TRUE(built->Save(path, "")) << path;
    EXPECT_TRUE(built->SaveToStream(twin)) << twin;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file);
    maps.push_back(loaded);
    if (fromMapFile)
        EXPECT_TRUE(loaded->Load(path, true)) << path;
    else
        EXPECT_TRUE(loaded->LoadFromStream(twin, true)) << twin;
    loaded->LoadResources();
    loaded->EnterLocation();
    loaded->Update(0.0f);
    return loaded;
}

void VWStoreField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
}

void VWSetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    VWStoreField(object, field, text);
    object.OnPropertyChange(object.GetClassTypeInfo()->FindField(field));
}

}  // namespace visualtest
