// What each panel variant declares: its own fields in order with their full
// names, kinds of editor entry, groups and editing steps, and constructor
// defaults that the registry's default check accepts.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace panelvariants {
namespace {

using namespace zk;

struct OwnFields {
    const char* className;
    std::vector<std::string> fullNames;
};

TEST(PanelVariantDeclarations, EachClassDeclaresItsOwnFieldsInOrder) {
    const OwnFields cases[] = {
        {"CUVPanel", {"Coords (Top)", "Coords (Bottom)", "Coords (Left)", "Coords (Right)", "No Texture Clamp"}},
        {"CUVPanelEx", {"UV Speed"}},
        {"CSkewPanel", {"Skew.X", "Skew.Y"}},
        {"CFullscreenPanel", {"Already Resized"}},
        {"CSnapPanel",
         {"Anchor.Top left", "Anchor.Bottom right", "Snap.Top", "Snap.Left", "Snap.Bottom", "Snap.Right",
          "Vertical tiling", "Horizontal tiling", "Snap now"}},
        {"CWidePanel", {"Texture Name", "Alpha Blend Mode"}},
        {"CShape", {"Polygon", "Tangents1", "Tangents2", "Breaks"}},
    };
    for (const OwnFields& c : cases) {
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(c.className);
        ASSERT_TRUE(type) << c.className;
        std::vector<std::string> names;
        for (const FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetFullName());
        EXPECT_EQ(names, c.fullNames) << c.className;
        // No whole-name field "Coords", "Skew" or "Top left" exists.
        for (const char* missing : {"Coords", "X", "Top left", "Top"})
            EXPECT_FALSE(type->FindField(missing)) << c.className << " " << missing;
    }
}

struct FieldTraits {
    const char* className;
    const char* field;
    uint32_t flags;  // that must be set
    const char* group;
    uint8_t precision;
    float step;
};

TEST(PanelVariantDeclarations, FieldsCarryTheirEditorTraits) {
    const FieldTraits cases[] = {
        {"CUVPanel", "Coords (Top)", 0, "", 4, 0.05f},
        {"CUVPanel", "Coords (Right)", 0, "", 4, 0.05f},
        {"CUVPanelEx", "UV Speed", 0, "", 2, 0.1f},
        {"CFullscreenPanel", "Already Resized", 0x1, "", 2, 1.0f},
        {"CShape", "Polygon", 0x1, "", 2, 1.0f},
        {"CShape", "Breaks", 0x1, "", 2, 1.0f},
        {"CWidePanel", "Texture Name", 0x20004, "Graphics", 2, 1.0f},
        {"CWidePanel", "Alpha Blend Mode", 0x40, "Graphics", 2, 1.0f},
        // A command button without storage.
        {"CSnapPanel", "Snap now", 0x80000 | 0x1C00, "", 2, 1.0f},
    };
    for (const FieldTraits& c : cases) {
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(c.className);
        ASSERT_TRUE(type) << c.className;
        FieldPtr field = type->FindField(c.field);
        ASSERT_TRUE(field) << c.field;
        EXPECT_EQ(field->GetFlags() & c.flags, c.flags) << c.field;
        EXPECT_EQ(field->GetCategory(), c.group) << c.field;
        EXPECT_EQ(field->GetPrecision(), c.precision) << c.field;
        EXPECT_FLOAT_EQ(field->GetStep(), c.step) << c.field;
    }
    FieldPtr texture = CMorl::Instance()->FindClassType("CWidePanel")->FindField("Texture Name");
    EXPECT_EQ(texture->GetEditorKind(), kEditorResourceName);
    EXPECT_NE(texture->GetFileFilter().find("MORL image (*.morlimage)"), std::string::npos);
}

TEST(PanelVariantDeclarations, TheDefaultCheckAcceptsEveryVariant) {
    EXPECT_TRUE(ZarnelTest::StartupResult());
    for (const char* name :
         {"CUVPanel", "CUVPanelEx", "CSkewPanel", "CFullscreenPanel", "CSnapPanel", "CWidePanel", "CShape"}) {
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(name);
        ASSERT_TRUE(type) << name;
        // The registry's check of the constructor's values against each
        // field's recorded default.
        std::vector<std::max_align_t> scratch(type->GetSize() / sizeof(std::max_align_t) + 1);
        TestSupport::LogCapture log;
        EXPECT_TRUE(type->CheckDefaults(scratch.data(), scratch.size() * sizeof(std::max_align_t))) << name;
        EXPECT_FALSE(log.Contains("Default value mismatch")) << name;
        EXPECT_FALSE(ZarnelTest::StartupLog().Contains(std::string("from class ") + name)) << name;
    }
}

}  // namespace
}  // namespace panelvariants
