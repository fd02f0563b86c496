// Every panel variant is created by class name from a map file written by
// the engine's writer, and from its binary twin, and every field of its own
// loads by its full name.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Shape.h"
#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"

#include <utility>

namespace panelvariants {
namespace {

using FieldTexts = std::vector<std::pair<std::string, std::string>>;

struct ClassCase {
    const char* className;
    const char* baseName;
    FieldTexts fields;
};

const ClassCase kClasses[] = {
    {"CUVPanel",
     "CPanel",
     {{"Coords (Top)", "0.25"},
      {"Coords (Bottom)", "0.75"},
      {"Coords (Left)", "0.125"},
      {"Coords (Right)", "3"},
      {"No Texture Clamp", "1"}}},
    {"CUVPanelEx", "CUVPanel", {{"Coords (Right)", "2"}, {"UV Speed", "0.5:-0.25"}}},
    {"CSkewPanel", "CPanel", {{"Skew.X", "30"}, {"Skew.Y", "-15"}}},
    {"CFullscreenPanel", "CPanel", {{"Already Resized", "1"}}},
    {"CSnapPanel",
     "CPanel",
     {{"Snap.Top", "0"},
      {"Snap.Left", "0"},
      {"Snap.Bottom", "0"},
      {"Snap.Right", "0"},
      {"Vertical tiling", "1"},
      {"Horizontal tiling", "1"}}},
    {"CWidePanel", "CWidget", {{"Texture Name", "wide.png"}, {"Alpha Blend Mode", "2"}}},
    // The lists of a shape are checked by ListsOfAShapeComeBack.
    {"CShape", "CWidget", {}},
};

// The value as the property writes it.
std::string TextOf(const std::shared_ptr<CRttiClass>& object, const std::string& field) {
    std::string text;
    if (std::shared_ptr<IProperty> property = object ? object->FindProperty(field, "") : nullptr)
        property->GetString(text);
    return text;
}

class PanelVariantLoading : public PanelVariantWorld {};

TEST_F(PanelVariantLoading, EveryClassAndFieldComesBackByFullName) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.className);
        auto type = CMorl::Instance()->FindClassType(c.className);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.baseName);
        std::shared_ptr<CHierarchy> source = MakeMap(std::string("Source") + c.className);
        auto made = As<CRttiClass>(source->CreateObject(c.className, "Object", SceneOf(source)));
        ASSERT_TRUE(made);
        FieldTexts expected;
        for (const auto& [name, text] : c.fields) {
            std::shared_ptr<IProperty> property = made->FindProperty(name, "");
            ASSERT_TRUE(property) << name;
            ASSERT_TRUE(property->SetString(text)) << name;
            const std::string written = TextOf(made, name);
            // Every field is set to something other than its default.
            EXPECT_FALSE(type->FindField(name)->IsDefault(made.get())) << name;
            expected.emplace_back(name, written);
        }
        for (bool binary : {false, true}) {
            SCOPED_TRACE(binary ? "binary twin" : "map file");
            const std::string file = std::string(c.className) + (binary ? ".morlbin" : ".morlmap");
            std::shared_ptr<CHierarchy> loaded = SaveAndLoad(source, file, binary);
            HierarchyObjectPtr object = loaded->FindObjectByPath("Scene.Object");
            ASSERT_TRUE(object);
            auto copy = As<CRttiClass>(object);
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->GetClassName(), c.className);
            for (const auto& [name, text] : expected) EXPECT_EQ(TextOf(copy, name), text) << name;
            loaded->Finalize();
        }
    }
}

TEST_F(PanelVariantLoading, ListsOfAShapeComeBack) {
    auto shape = Make<CShape>("CShape", "Shape", map);
    ASSERT_TRUE(shape);
    const std::vector<vec2> polygon = {{0, 0}, {10, 0}, {0, 10}};
    const std::vector<vec2> in = {{0, 0}, {1, 1}, {0, 0}}, out = {{0, 0}, {0, 0}, {2, 2}};
    const std::vector<int32_t> breaks = {1, 2};
    auto type = shape->GetClassTypeInfo();
    ASSERT_TRUE(type->FindField("Polygon")->SetValue(shape.get(), &polygon, 0));
    ASSERT_TRUE(type->FindField("Tangents1")->SetValue(shape.get(), &in, 0));
    ASSERT_TRUE(type->FindField("Tangents2")->SetValue(shape.get(), &out, 0));
    ASSERT_TRUE(type->FindField("Breaks")->SetValue(shape.get(), &breaks, 0));
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary twin" : "map file");
        std::shared_ptr<CHierarchy> loaded = SaveAndLoad(map, binary ? "lists.morlbin" : "lists.morlmap", binary);
        auto copy = As<CShape>(loaded->FindObjectByPath("Scene.Shape"));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetPolygon(), polygon);
        EXPECT_EQ(copy->GetTangents1(), in);
        EXPECT_EQ(copy->GetTangents2(), out);
        EXPECT_EQ(copy->GetBreaks(), breaks);
        loaded->Finalize();
    }
}

}  // namespace
}  // namespace panelvariants
