// The carousel tests' world: pictures, descriptors, maps written and loaded.

#include "Tests/Core/Widgets/Carousel/CarouselWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/StbReference.h"

namespace carouseltest {

namespace {

std::vector<uint8_t> CwSolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

}  // namespace

std::string CarouselElements(int n, const std::string& extra) {
    std::string text = "{\"content\":{\"maxVisible\":" + std::to_string(n) + ",\"elements\":[";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        if (i) text += ",";
        text += "{\"id\":\"e" + k + "\",\"link\":\"https://example.org/" + k + "\",\"locale\":{\"en\":{\"title\":\"T" +
                k + "\",\"subtitle\":\"S" + k + "\"}}" + extra + "}";
    }
    return text + "]}}";
}

std::string CarouselImages(int n) {
    std::string text = "{\"content\":{\"images\":[{\"id\":\"gone\",\"filename\":\"card_gone.png\"}";
    for (int i = 0; i < n; ++i)
        text += ",{\"id\":\"e" + std::to_string(i) + "\",\"filename\":\"card_e" + std::to_string(i) + ".png\"}";
    return text + "]}}";
}

void CwSetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
}

CarouselWorld::CarouselWorld() {
    for (int i = 0; i < 8; ++i)
        ground.folder.Write("card_e" + std::to_string(i) + ".png", CwSolidPng(10, 20, 0xFF000000u + uint32_t(i)));
    ground.folder.Write("tag_sale.png", CwSolidPng(8, 8, 0xFF0000FFu));
    ground.files->Rescan(nullptr);
}

CarouselWorld::~CarouselWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
}

HierarchyObjectPtr CarouselWorld::Add(CHierarchy& map, const std::string& className, const std::string& name,
                                      const HierarchyObjectPtr& parent, const vec2& position, float width,
                                      float height) {
    HierarchyObjectPtr made = map.CreateObject(className, name, parent ? parent : map.GetRoot());
    EXPECT_TRUE(made) << className;
    if (auto* object = dynamic_cast<CHierarchyObject2D*>(CHierarchyObject::From(made))) {
        object->SetPosition(position);
        object->SetWidth(width);
        object->SetHeight(height);
    }
    return made;
}

std::shared_ptr<CHierarchy> CarouselWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built,
                                                        const std::string& file) {
    const std::string path = ground.folder.Path(file);
    const std::string twin = CHierarchy::GetBinaryFileName(path);
    EXPECT_TRUE(built->Save(path, "")) << path;
    EXPECT_TRUE(built->SaveToStream(twin)) << twin;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(file, false);
    maps.push_back(made);
    EXPECT_TRUE(made->LoadFromStream(twin, true)) << path;
    made->LoadResources();
    return made;
}

std::shared_ptr<CRotor2> CarouselWorld::LoadCarousel(
    const std::vector<std::pair<std::string, std::string>>& fields,
    const std::vector<std::pair<std::string, std::string>>& tagFields) {
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> built = ZarnelTest::MakeHierarchy("carousel-built");
    maps.push_back(built);
    HierarchyObjectPtr made = Add(*built, "CRotor2", "Carousel", nullptr, {100, 100}, 400, 300);
    CHierarchyObject* carousel = CHierarchyObject::From(made);
    if (!carousel) return nullptr;
    CwSetField(*carousel, "Default Descriptor", "elements.json");
    CwSetField(*carousel, "Images Descriptor", "images.json");
    for (const auto& [field, text] : fields) CwSetField(*carousel, field, text);
    if (!tagFields.empty()) {
        HierarchyObjectPtr tag = built->CreateObject(tagFields[0].second, "Tags_Sale", made);
        CHierarchyObject* tagObject = CHierarchyObject::From(tag);
        for (size_t i = 1; tagObject && i < tagFields.size(); ++i)
            CwSetField(*tagObject, tagFields[i].first, tagFields[i].second);
    }
    loaded = WriteAndLoad(built, "carousel.morlmap");
    return Find<CRotor2>(loaded, "Carousel");
}

vec2 CwCorner(const matrix4& m, float u, float v) {
    const float x = u * m.m[0] + v * m.m[4] + m.m[12];
    const float y = u * m.m[1] + v * m.m[5] + m.m[13];
    const float w = u * m.m[3] + v * m.m[7] + m.m[15];
    return vec2{x / w, y / w};
}

}  // namespace carouseltest
