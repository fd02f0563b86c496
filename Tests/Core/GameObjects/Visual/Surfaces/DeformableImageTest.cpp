// The deformable image on maps written and loaded back: the twisted vertex
// positions its animated drawable uploads for several "Deformation" values
// on an 8 x 8 grid, the transform over the widget's rectangle, playback with
// its triggers and actions driven by a real four-frame animation through
// hierarchy updates, autostart, fast-forward, busy answers, the frame read
// back from the drawable, and segment counts kept in bounds.

#include "Core/Source/GameObjects/Visual/DeformableImage.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Surfaces/SurfaceWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace surfacetest {
namespace {

using zk::TestSupport::LogCapture;

// The twist of the grid point in row i and column j, written out here.
zk::vec2 DITwist(int i, int j, int columns, int rows, float deformation) {
    const double x = double(j) / (columns - 1) - 0.5;
    const double y = double(i) / (rows - 1) - 0.5;
    const double r = std::min(1.0, 2.0 * std::sqrt(x * x + y * y));
    const double angle = (1.0 - r) * deformation * 3.14159265358979;
    return {float(x * std::cos(angle) - y * std::sin(angle)), float(y * std::cos(angle) + x * std::sin(angle))};
}

class DeformableImageTest : public SurfaceWorld {
protected:
    // A 160 x 120 image at (30, 40) with the fields and recording actions
    // under its three events; written, loaded and entered.
    std::shared_ptr<CDeformableImage> LoadImage(const SWFields& fields) {
        std::shared_ptr<CHierarchy> built = NewMap("Swirl");
        HierarchyObjectPtr image = Add(*built, "CDeformableImage", "Swirl", {30, 40}, 160, 120, fields);
        for (const char* action : {"OnPlay_1", "OnLoop_1", "OnEnd_1"})
            built->CreateObject("CSWRecordAction", action, image);
        map = WriteAndLoad(built, "swirl.morlmap");
        SWJournal().clear();
        auto loaded = Find<CDeformableImage>(map, "Swirl");
        if (loaded) EXPECT_TRUE(triggers.Listen(loaded, {"OnStart", "OnStop", "OnLoop", "OnEnd"}));
        return loaded;
    }

    std::shared_ptr<CHierarchy> map;
    projecttest::TriggerLog triggers;
};

TEST_F(DeformableImageTest, VerticesTwistAroundTheCentre) {
    for (float deformation : {0.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(deformation);
        char text[32];
        std::snprintf(text, sizeof text, "%g", deformation);
        std::shared_ptr<CDeformableImage> image = LoadImage({{"Deformation", text}});
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->IsMeshBuilt());
        const std::vector<SWVertex> vertices = SWReadAnimatedMesh(image->GetDrawable());
        ASSERT_EQ(vertices.size(), 64u);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const SWVertex& v = vertices[i * 8 + j];
                const zk::vec2 want = DITwist(i, j, 8, 8, deformation);
                EXPECT_NEAR(v.x, want.x, 1e-5) << i << "," << j;
                EXPECT_NEAR(v.y, want.y, 1e-5) << i << "," << j;
                // The coordinates never twist (no texture: nothing maps them).
                EXPECT_NEAR(v.u, j / 7.0f, 1e-6);
                EXPECT_NEAR(v.v, i / 7.0f, 1e-6);
            }
        // Corners stay put whatever the twist.
        EXPECT_NEAR(vertices[0].x, -0.5f, 1e-6);
        EXPECT_NEAR(vertices[63].y, 0.5f, 1e-6);
        if (deformation == 0.0f) EXPECT_NEAR(vertices[3 * 8 + 2].x, 2.0f / 7.0f - 0.5f, 1e-6);
        if (deformation == 1.0f) {
            // Near the centre a half turn mirrors the point through it.
            const zk::vec2 unturned{3.0f / 7.0f - 0.5f, 3.0f / 7.0f - 0.5f};
            const SWVertex& v = vertices[3 * 8 + 3];
            EXPECT_GT(v.x, 0.0f);
            EXPECT_GT(v.y, 0.0f);
            EXPECT_LT(unturned.x, 0.0f);
        }
    }
}

TEST_F(DeformableImageTest, EditingTheDeformationMovesTheVerticesInPlace) {
    std::shared_ptr<CDeformableImage> image = LoadImage({});
    ASSERT_TRUE(image);
    const auto before = image->GetDrawable();
    SWSetField(*image, "Deformation", "0.5");
    EXPECT_EQ(image->GetDrawable(), before) << "no new drawable for a twist";
    const std::vector<SWVertex> vertices = SWReadAnimatedMesh(image->GetDrawable());
    ASSERT_EQ(vertices.size(), 64u);
    const zk::vec2 want = DITwist(2, 5, 8, 8, 0.5f);
    EXPECT_NEAR(vertices[2 * 8 + 5].x, want.x, 1e-5);
    EXPECT_NEAR(vertices[2 * 8 + 5].y, want.y, 1e-5);
    // The unit mesh covers the widget: scale by the size, then move by half.
    const zk::matrix4& m = *image->GetDrawable()->GetTransform();
    EXPECT_EQ(m.m[0], 160.0f);
    EXPECT_EQ(m.m[5], 120.0f);
    EXPECT_EQ(m.m[12], 80.0f);
    EXPECT_EQ(m.m[13], 60.0f);
    SWSetField(*image, "Width", "60");
    EXPECT_EQ(image->GetDrawable()->GetTransform()->m[0], 60.0f);
    EXPECT_EQ(image->GetDrawable()->GetTransform()->m[12], 30.0f);
}

TEST_F(DeformableImageTest, PlaybackFiresStartLoopAndEnd) {
    std::shared_ptr<CDeformableImage> image = LoadImage({{"Texture Name", kSWAnimation}});
    ASSERT_TRUE(image);
    ASSERT_EQ(image->GetDrawable()->GetAnimationFrameCount(), kSWFrameCount);
    image->Play();
    EXPECT_EQ(SWJournal(), std::vector<std::string>{"OnPlay_1"});
    EXPECT_EQ(triggers.Heard(), std::vector<std::string>{"Swirl.OnStart"});
    image->Play();  // playing already: nothing again
    EXPECT_EQ(SWJournal().size(), 1u);
    map->Update(0.25f);
    EXPECT_EQ(image->GetPreviewFrame(), 2);
    EXPECT_TRUE(image->IsPlayingBit());
    float remaining = 0.0f;
    EXPECT_TRUE(image->IsBusy(remaining));
    map->Update(0.3f);
    EXPECT_EQ(SWJournal(), (std::vector<std::string>{"OnPlay_1", "OnEnd_1"}));
    EXPECT_EQ(triggers.Heard(), (std::vector<std::string>{"Swirl.OnStart", "Swirl.OnEnd", "Swirl.OnStop"}));
    EXPECT_FALSE(image->IsPlayingBit());
    EXPECT_FALSE(image->IsBusy(remaining));

    // Looped: the wrap fires the loop events and never the end.
    SWJournal().clear();
    triggers.Clear();
    SWSetField(*image, "Looped", "true");
    image->Play();
    map->Update(0.45f);
    EXPECT_EQ(SWJournal(), (std::vector<std::string>{"OnPlay_1", "OnLoop_1"}));
    EXPECT_EQ(triggers.Heard(), (std::vector<std::string>{"Swirl.OnStart", "Swirl.OnLoop"}));
    EXPECT_FALSE(image->IsBusy(remaining)) << "a looped image never holds the game";
    image->Stop();
    map->Update(0.01f);
    EXPECT_FALSE(image->IsPlayingBit());
}

TEST_F(DeformableImageTest, AutostartPlaysOnceOnEntry) {
    std::shared_ptr<CDeformableImage> image = LoadImage({{"Texture Name", kSWAnimation}, {"Autostart", "true"}});
    ASSERT_TRUE(image);
    // WriteAndLoad entered the location.
    EXPECT_TRUE(image->GetDrawable()->IsAnimationPlaying());
    EXPECT_FALSE(image->IsAutostart());
    EXPECT_TRUE(image->IsAutostartOnce());
}

TEST_F(DeformableImageTest, FastForwardEndsOnTheLastFrame) {
    std::shared_ptr<CDeformableImage> image = LoadImage({{"Texture Name", kSWAnimation}});
    ASSERT_TRUE(image);
    image->Play();
    SWJournal().clear();
    triggers.Clear();
    image->FastForward();
    EXPECT_FALSE(image->GetDrawable()->IsAnimationPlaying());
    EXPECT_EQ(image->GetDrawable()->GetAnimationFrame(), kSWFrameCount - 1);
    EXPECT_EQ(SWJournal(), std::vector<std::string>{"OnEnd_1"});
    EXPECT_EQ(triggers.Heard(), (std::vector<std::string>{"Swirl.OnEnd", "Swirl.OnStop"}));

    // A looped image is not touched.
    SWSetField(*image, "Looped", "true");
    image->Play();
    SWJournal().clear();
    image->FastForward();
    EXPECT_TRUE(image->GetDrawable()->IsAnimationPlaying());
    EXPECT_TRUE(SWJournal().empty());
}

TEST_F(DeformableImageTest, APreviewFrameReadsBackWhatTheDrawableTook) {
    std::shared_ptr<CDeformableImage> image = LoadImage({{"Texture Name", kSWAnimation}});
    ASSERT_TRUE(image);
    SWSetField(*image, "Preview Frame", "2");
    EXPECT_EQ(image->GetPreviewFrame(), 2);
    EXPECT_EQ(image->GetDrawable()->GetAnimationFrame(), 2);
    SWSetField(*image, "Preview Frame", "10");
    EXPECT_EQ(image->GetPreviewFrame(), image->GetDrawable()->GetAnimationFrame());
    EXPECT_LT(image->GetPreviewFrame(), kSWFrameCount);
}

TEST_F(DeformableImageTest, ASavedPlayingImageResumesOnLoad) {
    std::shared_ptr<CDeformableImage> image =
        LoadImage({{"Texture Name", kSWAnimation}, {"Playing", "true"}, {"Paused", "true"}, {"Looped", "true"}});
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->GetDrawable()->IsAnimationPlaying());
    EXPECT_TRUE(image->GetDrawable()->IsAnimationPaused());
    EXPECT_TRUE(image->GetDrawable()->IsAnimationLooped());
}

struct DISegmentCase {
    int x, y;
    int keptX, keptY;
    bool warned;
};

TEST_F(DeformableImageTest, SegmentCountsStayWithinTwoToForty) {
    const DISegmentCase cases[] = {
        {1, 8, 2, 8, true}, {100, 0, 40, 2, true}, {-5, 41, 2, 40, true}, {3, 40, 3, 40, false}};
    for (const DISegmentCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        std::shared_ptr<CHierarchy> built = NewMap("Counts");
        auto* made = dynamic_cast<CDeformableImage*>(
            CHierarchyObject::From(Add(*built, "CDeformableImage", "Swirl", {0, 0}, 50, 50)));
        ASSERT_TRUE(made);
        // Stored data past the editor's bounds, written without a report.
        FieldPtr xField = made->GetClassTypeInfo()->FindField("Segments X");
        FieldPtr yField = made->GetClassTypeInfo()->FindField("Segments Y");
        ASSERT_TRUE(xField->FromString(made, std::to_string(c.x), 0));
        ASSERT_TRUE(yField->FromString(made, std::to_string(c.y), 0));
        LogCapture log;
        map = WriteAndLoad(built, "counts.morlmap");
        auto loaded = Find<CDeformableImage>(map, "Swirl");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetSegmentsX(), c.keptX);
        EXPECT_EQ(loaded->GetSegmentsY(), c.keptY);
        EXPECT_EQ(SWReadAnimatedMesh(loaded->GetDrawable()).size(), size_t(c.keptX * c.keptY));
        const std::string warning = "Deformable image " + loaded->GetPath() + ": segments " + std::to_string(c.x) +
                                    " x " + std::to_string(c.y) + " are outside [2, 40], " + std::to_string(c.keptX) +
                                    " x " + std::to_string(c.keptY) + " are used";
        EXPECT_EQ(log.Has('w', warning), c.warned) << warning;
    }
    // Editing clamps too: 1 stores 2, 100 stores 40.
    std::shared_ptr<CDeformableImage> image = LoadImage({});
    ASSERT_TRUE(image);
    SWSetField(*image, "Segments X", "1");
    SWSetField(*image, "Segments Y", "100");
    EXPECT_EQ(image->GetSegmentsX(), 2);
    EXPECT_EQ(image->GetSegmentsY(), 40);
    EXPECT_EQ(SWReadAnimatedMesh(image->GetDrawable()).size(), 80u);
}

}  // namespace
}  // namespace surfacetest
