// Poses computed by hand: bone chains with rotations, scales, inherit
// switches, flips and y-down; region corners and texture coordinates with
// and without stripped borders and atlas rotation; meshes and weighted
// meshes with deforms; one- and two-bone IK.

#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"

#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zk::skel;

class SkelPoseTest : public ::testing::Test {
protected:
    void SetUp() override { SetYDown(true); }
    void TearDown() override { SetYDown(false); }
};

void ExpectPosePoint(const CBone& bone, float localX, float localY, float x, float y) {
    const float wx = localX * bone.m_M00 + localY * bone.m_M01 + bone.m_WorldX;
    const float wy = localX * bone.m_M10 + localY * bone.m_M11 + bone.m_WorldY;
    EXPECT_NEAR(wx, x, 1e-4f) << bone.Data().m_Name;
    EXPECT_NEAR(wy, y, 1e-4f) << bone.Data().m_Name;
}

struct SChainCase {
    const char* m_Name;
    bool m_Inherit;
    bool m_SkeletonFlipX;
    bool m_ChildFlipY;
    float m_ChildX, m_ChildY;  // the child's origin on screen
    float m_PointX, m_PointY;  // the child's local (1, 1) on screen
};

TEST_F(SkelPoseTest, TwoBoneChains) {
    const SChainCase cases[] = {
        // The root turned 90 degrees and doubled carries the child 10 units
        // up (screen y -30); the child's -90 undoes the turn, 0.5 the scale.
        {"inherit", true, false, false, 10.0f, -30.0f, 11.0f, -31.0f},
        // Without inheriting, the child keeps its own -90 and 0.5.
        {"own", false, false, false, 10.0f, -30.0f, 10.5f, -29.5f},
        // A mirrored skeleton, and a child flipped upside down again.
        {"flips", true, true, true, -10.0f, -30.0f, -11.0f, -29.0f},
    };
    for (const SChainCase& c : cases) {
        CSkeletonData data;
        data.m_Bones.push_back(
            {.m_Name = "root", .m_X = 10.0f, .m_Y = 20.0f, .m_Rotation = 90.0f, .m_ScaleX = 2.0f, .m_ScaleY = 2.0f});
        data.m_Bones.push_back({.m_Name = "child",
                                .m_Parent = 0,
                                .m_X = 5.0f,
                                .m_Rotation = -90.0f,
                                .m_ScaleX = 0.5f,
                                .m_ScaleY = 0.5f,
                                .m_FlipY = c.m_ChildFlipY,
                                .m_InheritScale = c.m_Inherit,
                                .m_InheritRotation = c.m_Inherit});
        CSkeleton skeleton(data);
        skeleton.m_FlipX = c.m_SkeletonFlipX;
        skeleton.UpdateWorldTransform();
        const CBone& child = skeleton.Bones()[1];
        EXPECT_NEAR(child.m_WorldX, c.m_ChildX, 1e-4f) << c.m_Name;
        EXPECT_NEAR(child.m_WorldY, c.m_ChildY, 1e-4f) << c.m_Name;
        ExpectPosePoint(child, 1.0f, 1.0f, c.m_PointX, c.m_PointY);
        EXPECT_FLOAT_EQ(child.m_WorldScaleX, c.m_Inherit ? 1.0f : 0.5f) << c.m_Name;
    }
}

TEST_F(SkelPoseTest, YUpDataIsMirroredOnScreen) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "root", .m_Y = 10.0f});
    CSkeleton skeleton(data);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_WorldY, -10.0f);
    SetYDown(false);
    skeleton.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_WorldY, 10.0f);
}

struct SRegionCase {
    const char* m_Name;
    const char* m_Region;
    float m_Corners[8];
    float m_Uvs[8];
};

TEST_F(SkelPoseTest, RegionCornersOnARotatedBone) {
    std::string error;
    auto atlas =
        CAtlas::Parse(SkelTest::AtlasText("p.png", 64, 64,
                                          SkelTest::AtlasRegion("plain", 0, 0, 10, 20) +
                                              SkelTest::AtlasRegion("stripped", 0, 0, 6, 8, false, 10, 20, 2, 4) +
                                              SkelTest::AtlasRegion("turned", 0, 0, 10, 20, true)),
                      error);
    ASSERT_TRUE(atlas) << error;
    const SRegionCase cases[] = {
        {"plain",
         "plain",
         {105, 185, 105, 205, 95, 205, 95, 185},
         {0, 20.0f / 64, 0, 0, 10.0f / 64, 0, 10.0f / 64, 20.0f / 64}},
        {"stripped",
         "stripped",
         {103, 189, 103, 197, 97, 197, 97, 189},
         {0, 8.0f / 64, 0, 0, 6.0f / 64, 0, 6.0f / 64, 8.0f / 64}},
        // Turned clockwise in the page: the corners stay, the coordinates turn.
        {"turned",
         "turned",
         {105, 185, 105, 205, 95, 205, 95, 185},
         {0, 0, 20.0f / 64, 0, 20.0f / 64, 10.0f / 64, 0, 10.0f / 64}},
    };
    for (const SRegionCase& c : cases) {
        CSkeletonData data;
        data.m_Bones.push_back({.m_Name = "root", .m_Rotation = 90.0f});
        CRegionAttachment region("r");
        region.SetRegion(atlas->FindRegion(c.m_Region));
        region.m_X = 5.0f;
        region.m_Rotation = 90.0f;
        region.m_Width = 10.0f;
        region.m_Height = 20.0f;
        region.UpdateOffset();
        CSkeleton skeleton(data);
        skeleton.m_X = 100.0f;
        skeleton.m_Y = 200.0f;
        skeleton.UpdateWorldTransform();
        float corners[8];
        region.ComputeWorldVertices(skeleton.Bones()[0], corners);
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(corners[i], c.m_Corners[i], 1e-4f) << c.m_Name << " " << i;
            EXPECT_FLOAT_EQ(region.Uvs()[i], c.m_Uvs[i]) << c.m_Name << " " << i;
        }
    }
}

TEST_F(SkelPoseTest, MeshesAndWeightedMeshes) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "a"});
    data.m_Bones.push_back({.m_Name = "b", .m_X = 10.0f});
    data.m_Slots.push_back({.m_Name = "cloth", .m_Bone = 0});
    CSkeleton skeleton(data);
    CSlot& slot = skeleton.Slots()[0];

    CMeshAttachment mesh("mesh");
    mesh.m_Vertices = {1, 2, 3, 4};
    mesh.m_RegionUvs = {0, 0, 1, 1};
    slot.SetAttachment(&mesh);
    float out[6] = {};
    mesh.ComputeWorldVertices(slot, out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, -2, 3, -4}));
    slot.m_Deform = {1, 1, 1, 1};
    mesh.ComputeWorldVertices(slot, out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, -1, 1, -1}));

    // One vertex halfway between both bones, one on b alone.
    CWeightedMeshAttachment weighted("weighted");
    weighted.m_Bones = {2, 0, 1, 1, 1};
    weighted.m_Weights = {2, 4, 0.5f, 2, 4, 0.5f, 1, 1, 1.0f};
    weighted.m_RegionUvs = {0, 0, 1, 1};
    slot.SetAttachment(&weighted);
    EXPECT_TRUE(slot.m_Deform.empty());
    weighted.ComputeWorldVertices(slot, out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{7, -4, 11, -1}));
    slot.m_Deform = {1, 0, 1, 0, 0, 0};
    weighted.ComputeWorldVertices(slot, out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{8, -4, 11, -1}));
}

TEST_F(SkelPoseTest, MeshTextureCoordinatesFollowTheRegion) {
    std::string error;
    auto atlas = CAtlas::Parse(SkelTest::AtlasText("p.png", 100, 100,
                                                   SkelTest::AtlasRegion("plain", 10, 20, 40, 20) +
                                                       SkelTest::AtlasRegion("turned", 10, 20, 40, 20, true)),
                               error);
    ASSERT_TRUE(atlas) << error;
    CMeshAttachment mesh("m");
    mesh.m_RegionUvs = {0, 0, 1, 0, 0, 1};
    mesh.SetRegion(atlas->FindRegion("plain"));
    mesh.UpdateUvs();
    const std::vector<float> plain = {0.1f, 0.2f, 0.5f, 0.2f, 0.1f, 0.4f};
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(mesh.Uvs()[i], plain[i], 1e-6f) << i;
    // Turned clockwise: the picture's top left lies at the page box's top
    // right, its top right at the bottom right.
    mesh.SetRegion(atlas->FindRegion("turned"));
    mesh.UpdateUvs();
    const std::vector<float> turned = {0.3f, 0.2f, 0.3f, 0.6f, 0.1f, 0.2f};
    for (size_t i = 0; i < turned.size(); ++i) EXPECT_NEAR(mesh.Uvs()[i], turned[i], 1e-6f) << i;
}

TEST_F(SkelPoseTest, OneBoneIkHalfMixed) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "arm", .m_Length = 10.0f});
    data.m_Bones.push_back({.m_Name = "target", .m_X = 10.0f, .m_Y = 10.0f});
    data.m_IkConstraints.push_back({.m_Name = "aim", .m_Bones = {0}, .m_Target = 1, .m_Mix = 0.5f});
    CSkeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.Bones()[0].m_WorldRotation, 22.5f, 1e-4f);
    skeleton.IkConstraints()[0].m_Mix = 1.0f;
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.Bones()[0].m_WorldRotation, 45.0f, 1e-4f);
    const float tip = 10.0f / std::sqrt(2.0f);
    ExpectPosePoint(skeleton.Bones()[0], 10.0f, 0.0f, tip, -tip);
    // The pose keeps the bone's own rotation; only the solved one changes.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_Rotation, 0.0f);
}

struct SIkTwoCase {
    const char* m_Name;
    float m_TargetX, m_TargetY;  // y up, as authored
    int m_Bend;
    float m_Mix;
    float m_Parent, m_Child;  // solved rotations in degrees
};

TEST_F(SkelPoseTest, TwoBoneIkOnA345Triangle) {
    const float elbow = std::atan2(4.0f, 3.0f) * 180.0f / 3.14159265f;  // 53.13 degrees
    const SIkTwoCase cases[] = {
        {"bend +1", 5.0f, 0.0f, 1, 1.0f, -elbow, 90.0f},
        {"bend -1", 5.0f, 0.0f, -1, 1.0f, elbow, -90.0f},
        {"target up", 0.0f, 5.0f, 1, 1.0f, 90.0f - elbow, 90.0f},
        {"half mix", 5.0f, 0.0f, 1, 0.5f, -elbow / 2.0f, 45.0f},
    };
    for (const SIkTwoCase& c : cases) {
        CSkeletonData data;
        data.m_Bones.push_back({.m_Name = "upper", .m_Length = 3.0f});
        data.m_Bones.push_back({.m_Name = "lower", .m_Parent = 0, .m_Length = 4.0f, .m_X = 3.0f});
        data.m_Bones.push_back({.m_Name = "target", .m_X = c.m_TargetX, .m_Y = c.m_TargetY});
        data.m_IkConstraints.push_back(
            {.m_Name = "reach", .m_Bones = {0, 1}, .m_Target = 2, .m_Mix = c.m_Mix, .m_BendDirection = c.m_Bend});
        CSkeleton skeleton(data);
        skeleton.UpdateWorldTransform();
        EXPECT_NEAR(skeleton.Bones()[0].m_RotationIK, c.m_Parent, 1e-3f) << c.m_Name;
        EXPECT_NEAR(skeleton.Bones()[1].m_RotationIK, c.m_Child, 1e-3f) << c.m_Name;
        if (c.m_Mix == 1.0f) ExpectPosePoint(skeleton.Bones()[1], 4.0f, 0.0f, c.m_TargetX, -c.m_TargetY);
    }
}

TEST_F(SkelPoseTest, SetupPoseSkinsAndDrawOrder) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "root"});
    data.m_Slots.push_back({.m_Name = "a", .m_Color = {1, 0.5f, 0.25f, 1}, .m_AttachmentName = "gem"});
    data.m_Slots.push_back({.m_Name = "b", .m_AttachmentName = "base"});
    auto defaultSkin = std::make_unique<CSkin>("default");
    defaultSkin->AddAttachment(0, "gem", std::make_unique<CBoundingBoxAttachment>("gem"));
    defaultSkin->AddAttachment(1, "base", std::make_unique<CBoundingBoxAttachment>("base"));
    auto red = std::make_unique<CSkin>("red");
    red->AddAttachment(0, "gem", std::make_unique<CBoundingBoxAttachment>("red gem"));
    data.m_DefaultSkin = defaultSkin.get();
    data.m_Skins.push_back(std::move(defaultSkin));
    data.m_Skins.push_back(std::move(red));
    CSkeleton skeleton(data);
    EXPECT_EQ(skeleton.Slots()[0].Attachment()->Name(), "gem");
    EXPECT_FLOAT_EQ(skeleton.Slots()[0].m_Color.m_G, 0.5f);
    skeleton.SetSkin(data.FindSkin("red"));
    skeleton.SetSlotsToSetupPose();
    // The skin first, then the default skin.
    EXPECT_EQ(skeleton.Slots()[0].Attachment()->Name(), "red gem");
    EXPECT_EQ(skeleton.Slots()[1].Attachment()->Name(), "base");
    std::swap(skeleton.DrawOrder()[0], skeleton.DrawOrder()[1]);
    skeleton.Slots()[0].m_Color.m_G = 1.0f;
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[0]);
    EXPECT_FLOAT_EQ(skeleton.Slots()[0].m_Color.m_G, 0.5f);
}

}  // namespace
