// What a hierarchy file and the editor see of the fluid surface, its wave
// generator and probe, the deformable image and the eye object: their own
// fields in registration order with their defaults, the image's functions
// and triggers, and the registry's default check.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Visual/DeformableImage.h"
#include "Core/Source/GameObjects/Visual/EyeObject.h"
#include "Core/Source/GameObjects/Visual/FluidSurface.h"
#include "Core/Source/GameObjects/Visual/FluidSurfaceProbe.h"
#include "Core/Source/GameObjects/Visual/FluidWaveGenerator.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace surfacetest {
namespace {

struct SDFieldRow {
    const char* fullName;
    const char* defaultText;  // nullptr: an entry without a value
};

void CheckSDOwnFields(const ClassTypeInfoPtr& type, CRttiClass& fresh, const ClassTypeInfoPtr& base,
                      const std::vector<SDFieldRow>& rows) {
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), base);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        if (!rows[i].defaultText) continue;
        std::string text;
        EXPECT_TRUE(own[i]->ToString(&fresh, text));
        EXPECT_EQ(text, rows[i].defaultText);
    }
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    zk::TestSupport::LogCapture log;
    EXPECT_TRUE(type->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_TRUE(log.Empty());
}

TEST(SurfaceDeclaration, TheFluidSurfaceFieldsInOrder) {
    CFluidSurface fresh;
    CheckSDOwnFields(CFluidSurface::GetStaticTypeInfo(), fresh, CWidget::GetStaticTypeInfo(),
                     {{"Mesh Segments X", "24"},
                      {"Mesh Segments Y", "24"},
                      {"Water Sphere Map", "sph.png"},
                      {"Water Detail Texture", ""},
                      {"Alpha Mode", "1"},
                      {"Surface.Top Left", "-4:-4"},
                      {"Surface.Top Right", "4:-4"},
                      {"Surface.Bottom Left", "-4:4"},
                      {"Surface.Bottom Right", "4:4"},
                      {"Sphere Map Rect.Top Left", "0:0"},
                      {"Sphere Map Rect.Bottom Right", "1:1"},
                      {"Reflection Angle Adjust", "0.0698132"},
                      {"Vertical Stretch", "0"},
                      {"Camera Position", "0:-1:7"},
                      {"Camera Rotation", "0:0:0"},
                      {"Wave Speed Multiplier", "1"},
                      {"Wave Multiplier", "1"},
                      {"3D Waves", "1"},
                      {"3D Waves Multiplier", "1"},
                      {"Screen SpaceDeatil Mapping", "0"},
                      {"Detail Texture Color Op", "0"},
                      {"Detail Texture Alpha Op", "0"},
                      {"Detail Texture Helper", nullptr},
                      {"Toggle Grid", nullptr},
                      {"Show Grid", "1"},
                      {"Generators", nullptr},
                      {"Probes", nullptr},
                      {"Object Version", "0"},
                      {"Horizontal Multipler", "0"},
                      {"Fluid Surface Width", "8"},
                      {"Fluid Surface Height", "8"}});
    const ClassTypeInfoPtr& type = CFluidSurface::GetStaticTypeInfo();
    EXPECT_TRUE(type->FindField("Toggle Grid")->GetFlags() & kFieldCommandButton);
    EXPECT_TRUE(type->FindField("Generators")->GetDropDownProvider());
    EXPECT_TRUE(type->FindField("Water Sphere Map")->GetFlags() & kFieldResourceName);
}

TEST(SurfaceDeclaration, TheGeneratorAndProbeFields) {
    CFluidWaveGenerator generator;
    CheckSDOwnFields(
        CFluidWaveGenerator::GetStaticTypeInfo(), generator, CHierarchyObject::GetStaticTypeInfo(),
        {{"Wave Amplitude", "0.3"}, {"Wave Frequency", "0.8"}, {"Wave Phase Speed", "3"}, {"Wave Origin", "0:0"}});
    CFluidSurfaceProbe probe;
    CheckSDOwnFields(CFluidSurfaceProbe::GetStaticTypeInfo(), probe, CHierarchyObject::GetStaticTypeInfo(),
                     {{"Fluid X Pos", "0"}, {"Fluid Y Pos", "0"}, {"Probe Target", nullptr}});
    // The default generator's record: amplitude / 1000, k = 2 pi / length.
    const SFluidWave wave = generator.MakeWave();
    EXPECT_FLOAT_EQ(wave.amplitude, 0.0003f);
    EXPECT_FLOAT_EQ(wave.k, 2.0f * 3.14159265f / 0.8f);
    EXPECT_FLOAT_EQ(wave.w, 3.0f * 0.1f * wave.k);
    EXPECT_EQ(wave.active, 1);
}

TEST(SurfaceDeclaration, TheDeformableImageFieldsFunctionsAndTriggers) {
    CDeformableImage fresh;
    CheckSDOwnFields(CDeformableImage::GetStaticTypeInfo(), fresh, CWidget::GetStaticTypeInfo(),
                     {{"Texture Name", ""},
                      {"Alpha Blend Mode", "1"},
                      {"Segments X", "8"},
                      {"Segments Y", "8"},
                      {"Deformation", "0"},
                      {"Preview Frame", "0"},
                      {"Looped", "0"},
                      {"Autostart", "0"},
                      {"Autostart Once", "1"},
                      {"Playing", "0"},
                      {"Paused", "0"},
                      {"Events.OnPlay", nullptr},
                      {"Events.OnEnd", nullptr},
                      {"Events.OnLoop", nullptr}});
    const ClassTypeInfoPtr& type = CDeformableImage::GetStaticTypeInfo();
    const std::vector<std::string> triggers{"OnStart", "OnStop", "OnLoop", "OnEnd"};
    ASSERT_EQ(type->GetOwnTriggers().size(), triggers.size());
    for (size_t i = 0; i < triggers.size(); ++i) EXPECT_EQ(type->GetOwnTriggers()[i]->GetName(), triggers[i]);
    ASSERT_EQ(type->GetOwnFunctions().size(), 2u);
    EXPECT_EQ(type->GetOwnFunctions()[0]->GetName(), "Play");
    EXPECT_EQ(type->GetOwnFunctions()[1]->GetName(), "Stop");
}

TEST(SurfaceDeclaration, TheEyeFields) {
    CEyeObject fresh;
    CheckSDOwnFields(CEyeObject::GetStaticTypeInfo(), fresh, CPanel::GetStaticTypeInfo(),
                     {{"Eye Panel", nullptr}, {"Move Radius", "50"}});
}

}  // namespace
}  // namespace surfacetest
