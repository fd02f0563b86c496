// The Spine object on a real skeleton file: objects sharing one instance
// animate on their own, the box of a skeleton lying left of and above the
// origin, the slot drawables' blend modes, pages and vertex data read back
// from the null renderer, names the skeleton lacks, and the action registry.

#include "Core/Source/GameObjects/Spine/SpineHandle.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Spine/SpineWorld.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/LogCapture.h"

namespace spinetest {
namespace {

using zk::TestSupport::LogCapture;

class SpineObjectTest : public SpineWorld {};

CGfxCustom2D* SpineDrawn(const CSpineObject& object, const std::string& slot) {
    return dynamic_cast<CGfxCustom2D*>(object.GetSlotDrawable(slot).get());
}

TEST_F(SpineObjectTest, TwoObjectsOnOneInstanceAnimateOnTheirOwn) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> first = AddSpineObject(*map, "first");
    std::shared_ptr<CSpineObject> second = AddSpineObject(*map, "second");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->IsLoaded() && second->IsLoaded());
    EXPECT_EQ(first->GetHandle(), second->GetHandle()) << "one shared skeleton data";
    EXPECT_NE(first->GetSkeleton(), second->GetSkeleton()) << "a pose each";
    ASSERT_TRUE(first->PlayAnimation(0, "idle", true, nullptr));
    first->Update(0.5f);
    second->Update(0.5f);
    first->PreRender();
    second->PreRender();
    EXPECT_NEAR(first->GetSkeleton()->Bones()[1].m_Rotation, 45.0f, 1e-3f);
    EXPECT_NEAR(second->GetSkeleton()->Bones()[1].m_Rotation, 0.0f, 1e-6f) << "nothing plays on the second";
    float remaining = 0.0f;
    EXPECT_FALSE(first->IsBusy(remaining)) << "a looping track is never busy";
    ASSERT_TRUE(second->PlayAnimation(0, "wave", false, nullptr));
    EXPECT_TRUE(second->IsBusy(remaining));
}

TEST_F(SpineObjectTest, TheBoxOfASkeletonAtNegativeCoordinatesHoldsTheOrigin) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object && object->IsLoaded());
    const float* bounds = object->GetBounds();
    // Every attachment lies around the body bone at (-50, -60) (y down or
    // up), so the far sides of the box are the origin.
    EXPECT_LT(bounds[0], -40.0f);
    EXPECT_LE(bounds[0], 0.0f);
    EXPECT_LE(bounds[1], 0.0f);
    EXPECT_GE(bounds[2], 0.0f);
    EXPECT_GE(bounds[3], 0.0f);
    EXPECT_FLOAT_EQ(bounds[2], 0.0f);
    EXPECT_FLOAT_EQ(object->GetWidth(), bounds[2] - bounds[0]);
    EXPECT_FLOAT_EQ(object->GetHeight(), bounds[3] - bounds[1]);
    EXPECT_FLOAT_EQ(object->GetPivot().x, -bounds[0]);
    EXPECT_FLOAT_EQ(object->GetPivot().y, -bounds[1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bounds[i], std::floor(bounds[i])) << "whole numbers";
}

TEST_F(SpineObjectTest, SlotDrawablesGetBlendModesPagesAndTheLayersWorldVertices) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object && object->IsLoaded());
    object->PreRender();
    struct SCase {
        const char* slot;
        int alphaMode;
        const char* texture;
    };
    // Screen has no drawable mode of its own: it blends as normal does.
    for (const SCase& c : {SCase{"plain", 1, "hero.png"}, SCase{"glow", 2, "hero.png"}, SCase{"shade", 1, "hero.png"},
                           SCase{"light", 1, "hero.png"}, SCase{"empty", 0, ""}}) {
        CGfxCustom2D* drawn = SpineDrawn(*object, c.slot);
        ASSERT_NE(drawn, nullptr) << c.slot;
        EXPECT_EQ(drawn->GetAlphaMode(), c.alphaMode) << c.slot;
        EXPECT_EQ(drawn->GetTextureName(), c.texture) << c.slot;
        EXPECT_EQ(drawn->GetPrimitiveType(), 1) << c.slot;
    }
    EXPECT_EQ(object->GetDrawables().size(), 5u);
    EXPECT_TRUE(SpineDrawn(*object, "empty")->GetPositions().empty());

    const skel::CSkeleton& skeleton = *object->GetSkeleton();
    const skel::CSlot& plain = skeleton.Slots()[0];
    float corners[8];
    static_cast<const skel::CRegionAttachment*>(plain.Attachment())->ComputeWorldVertices(plain.Bone(), corners);
    CGfxCustom2D* region = SpineDrawn(*object, "plain");
    ASSERT_EQ(region->GetPositions().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(region->GetPositions()[i].x, corners[2 * i]);
        EXPECT_FLOAT_EQ(region->GetPositions()[i].y, corners[2 * i + 1]);
    }
    EXPECT_EQ(region->GetIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    const matrix4* transform = region->GetTransform();
    ASSERT_NE(transform, nullptr);
    EXPECT_FLOAT_EQ(transform->m[12], object->GetPivot().x);
    EXPECT_FLOAT_EQ(transform->m[13], object->GetPivot().y);

    const skel::CSlot& shade = skeleton.Slots()[2];
    const auto* mesh = static_cast<const skel::CMeshAttachment*>(shade.Attachment());
    std::vector<float> points(static_cast<size_t>(mesh->VertexCount()) * 2);
    mesh->ComputeWorldVertices(shade, points.data());
    CGfxCustom2D* meshDrawn = SpineDrawn(*object, "shade");
    ASSERT_EQ(meshDrawn->GetPositions().size(), 6u) << "unshared triangle corners";
    const uint16_t corners6[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(meshDrawn->GetPositions()[i].x, points[corners6[i] * 2]);
        EXPECT_FLOAT_EQ(meshDrawn->GetPositions()[i].y, points[corners6[i] * 2 + 1]);
        EXPECT_EQ(meshDrawn->GetIndices()[i], i);
    }
}

TEST_F(SpineObjectTest, NamesTheSkeletonLacksAreClearedWithAWarning) {
    std::shared_ptr<CHierarchy> map = SpineMap(true);
    LogCapture log;
    std::shared_ptr<CSpineObject> object =
        AddSpineObject(*map, "hero", {{"Skin", "missing"}, {"Animation", "nowhere"}});
    ASSERT_TRUE(object && object->IsLoaded());
    EXPECT_EQ(object->GetSkin(), "");
    EXPECT_EQ(object->GetAnimation(), "");
    const std::string path = object->GetPath();
    EXPECT_TRUE(log.Has('w', "Spine object \"" + path + "\": the skeleton has no skin \"missing\""));
    EXPECT_TRUE(log.Has('w', "Spine object \"" + path + "\": the skeleton has no animation \"nowhere\""));
    EXPECT_FALSE(object->PlayAnimation(0, "nowhere", false, nullptr));
    EXPECT_FALSE(object->ChangeSkin("missing"));
}

TEST_F(SpineObjectTest, TheActionRegistryKeepsItsLengthUntilTheEmptyTailGoes) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object);
    std::vector<std::shared_ptr<CSpineBaseAction>> actions;
    for (int i = 0; i < 5; ++i) {
        HierarchyObjectPtr made = AddChild(*map, map->GetRoot(), "CSpineSetAnimation", "set" + std::to_string(i), {});
        actions.push_back(rtti_pointer_cast<CSpineBaseAction>(CHierarchyObject::From(made)->GetSelf()));
        EXPECT_EQ(object->RegisterAction(actions.back()), static_cast<unsigned>(i + 1));
    }
    EXPECT_EQ(object->RegisterAction(nullptr), 0u);
    object->ReleaseAction(3);
    EXPECT_EQ(object->GetActionIndices().size(), 5u) << "entries 4 and 5 are in use";
    EXPECT_FALSE(object->GetAction(3));
    EXPECT_EQ(object->GetAction(4), actions[3]);
    object->ReleaseAction(5);
    EXPECT_EQ(object->GetActionIndices().size(), 5u) << "the released entry stays as the empty last";
    object->ReleaseAction(4);
    ASSERT_EQ(object->GetActionIndices().size(), 4u);
    EXPECT_TRUE(object->GetActionIndices()[3].IsEmpty());
    EXPECT_EQ(object->RegisterAction(actions[4]), 3u) << "the first free entry is taken";
    EXPECT_FALSE(object->GetAction(0));
    EXPECT_FALSE(object->GetAction(9));
}

TEST_F(SpineObjectTest, DrawablesOfSlotsARebuildNoLongerTouchesAreHidden) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object && object->IsLoaded());
    object->PreRender();
    ASSERT_TRUE(SpineDrawn(*object, "plain"));
    EXPECT_TRUE(SpineDrawn(*object, "plain")->IsVisible());
    // A draw order without the slot, as a skeleton loaded anew without it.
    std::vector<skel::CSlot*>& order = object->GetSkeleton()->DrawOrder();
    order.erase(order.begin());
    object->RebuildGeometry(true);
    object->RebuildGeometry(false);
    EXPECT_FALSE(SpineDrawn(*object, "plain")->IsVisible());
    EXPECT_TRUE(SpineDrawn(*object, "glow")->IsVisible());
}

}  // namespace
}  // namespace spinetest

namespace spinetest {
namespace {

// One slot whose mesh lists more triangle corners than 16-bit indices reach.
std::vector<uint8_t> SpineHugeMeshSkeleton() {
    SkelTest::SSkelFile file;
    file.m_Bones = {{.m_Name = "root"}};
    file.m_Slots = {{.m_Name = "huge", .m_Bone = 0, .m_Attachment = "sheet"},
                    {.m_Name = "small", .m_Bone = 0, .m_Attachment = "head"}};
    SkelTest::SSkelAttachment sheet{.m_Entry = "sheet",
                                    .m_Type = 2,
                                    .m_Path = "head",
                                    .m_RegionUvs = {0, 0, 1, 0, 1, 1},
                                    .m_Vertices = {0, 0, 8, 0, 8, 6},
                                    .m_Hull = 3};
    for (int i = 0; i < 21846; ++i) sheet.m_Triangles.insert(sheet.m_Triangles.end(), {0, 1, 2});
    SkelTest::SSkelAttachment head{.m_Entry = "head", .m_Width = 10.0f, .m_Height = 20.0f};
    file.m_DefaultSkin.m_Slots = {{0, {sheet}}, {1, {head}}};
    return SkelTest::WriteSkel(file);
}

TEST_F(SpineObjectTest, ASlotBeyondSixteenBitIndicesIsSkippedWithAWarning) {
    ground.folder.Write("huge.skel", SpineHugeMeshSkeleton());
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> map = SpineMap();
    visualtest::VWSetField(*Find<CSpineInstance>(map, "skeleton"), "Skeleton", "huge.skel");
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "sheet");
    ASSERT_TRUE(object && object->IsLoaded());
    LogCapture log;
    object->RebuildGeometry(true);
    object->PreRender();
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Spine object \"" + object->GetPath() +
                                                          "\": slot \"huge\" needs 65538 corners, more than 65536: "
                                                          "not drawn"});
    ASSERT_TRUE(SpineDrawn(*object, "huge") && SpineDrawn(*object, "small"));
    EXPECT_TRUE(SpineDrawn(*object, "huge")->GetPositions().empty());
    EXPECT_EQ(SpineDrawn(*object, "small")->GetPositions().size(), 4u) << "the other slots still draw";
}

}  // namespace
}  // namespace spinetest
