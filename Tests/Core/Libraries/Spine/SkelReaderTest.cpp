// The binary skeleton reader over files the test side writes byte for byte:
// its primitive encodings, every section of a whole skeleton, the load
// scale, skins, draw-order offsets, UTF-8 names, and the refusals of bad or
// cut files with the reason and the byte offset.

#include "Core/Source/Libraries/spine/SkeletonBinary.h"

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkeletonBinaryParser.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace zk::skel;
using SkelTest::SSkelFile;

std::unique_ptr<CAtlas> ReaderTestAtlas() {
    std::string error;
    auto atlas = CAtlas::Parse(SkelTest::AtlasText("p.png", 64, 64,
                                                   SkelTest::AtlasRegion("head", 0, 0, 10, 20) +
                                                       SkelTest::AtlasRegion("cloak", 16, 0, 32, 32)),
                               error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
}

// Two bones, one IK constraint, two slots, a default skin with all four
// attachment kinds, one event and an animation with every timeline kind.
SSkelFile WholeReaderSkeleton() {
    SSkelFile file;
    file.m_Bones = {{.m_Name = "root", .m_Length = 10.0f},
                    {.m_Name = "arm",
                     .m_Parent = 0,
                     .m_X = 100.0f,
                     .m_Y = -4.0f,
                     .m_ScaleX = 2.0f,
                     .m_Rotation = 30.0f,
                     .m_Length = 8.0f,
                     .m_FlipY = true,
                     .m_InheritScale = false}};
    file.m_Iks = {{.m_Name = "reach", .m_Bones = {1}, .m_Target = 0, .m_Mix = 0.5f, .m_Bend = -1}};
    file.m_Slots = {{.m_Name = "body", .m_Bone = 0, .m_Color = 0xFF800040u, .m_Attachment = "head", .m_Blend = 1},
                    {.m_Name = "cape", .m_Bone = 1, .m_Attachment = "cloak", .m_Blend = 3}};
    SkelTest::SSkelAttachment region{
        .m_Entry = "head", .m_X = 5.0f, .m_Rotation = 90.0f, .m_Width = 10.0f, .m_Height = 20.0f};
    SkelTest::SSkelAttachment box{.m_Entry = "hit", .m_Type = 1, .m_Vertices = {0, 0, 4, 0, 4, 4}};
    SkelTest::SSkelAttachment mesh{.m_Entry = "cloak",
                                   .m_Type = 2,
                                   .m_RegionUvs = {0, 0, 1, 0, 1, 1},
                                   .m_Triangles = {0, 1, 2},
                                   .m_Vertices = {0, 0, 10, 0, 10, 10},
                                   .m_Hull = 3};
    SkelTest::SSkelAttachment weighted{.m_Entry = "cloak2",
                                       .m_Type = 3,
                                       .m_Path = "cloak",
                                       .m_RegionUvs = {0, 0, 1, 1},
                                       .m_Triangles = {0, 1, 0},
                                       .m_Vertices = {2, 0, 1, 2, 0.5f, 1, 3, 4, 0.5f, 1, 1, 6, 8, 1.0f},
                                       .m_Hull = 2};
    file.m_DefaultSkin.m_Slots = {{0, {region, box}}, {1, {mesh, weighted}}};
    file.m_Events = {{.m_Name = "step", .m_Int = -7, .m_Float = 1.5f, .m_String = "left"}};
    SkelTest::SSkelAnimation walk{.m_Name = "walk"};
    walk.m_SlotTimelines = {{0, 3, {{.m_Time = 0.0f, .m_Name = "head"}, {.m_Time = 0.5f}}},
                            {0, 4, {{.m_Time = 0.0f, .m_Color = 0xFFFFFFFFu, .m_Curve = {1}}, {.m_Time = 1.0f}}}};
    walk.m_BoneTimelines = {{1, 1, {{.m_Time = 0.0f, .m_Values = {350.0f}}, {.m_Time = 1.0f, .m_Values = {10.0f}}}},
                            {1,
                             2,
                             {{.m_Time = 0.0f, .m_Values = {10.0f, 20.0f}, .m_Curve = {2, {0.25f, 0.1f, 0.25f, 1.0f}}},
                              {.m_Time = 2.0f, .m_Values = {0.0f, 0.0f}}}},
                            {1, 0, {{.m_Time = 0.0f, .m_Values = {2.0f, 3.0f}}}},
                            {1, 5, {{.m_Time = 0.25f, .m_Values = {1.0f}}}},
                            {0, 6, {{.m_Time = 0.25f, .m_Values = {0.0f}}}}};
    walk.m_IkTimelines = {
        {0, 0, {{.m_Time = 0.0f, .m_Values = {1.0f, -1.0f}}, {.m_Time = 1.5f, .m_Values = {0.0f, 1.0f}}}}};
    walk.m_Deforms = {{0, 1, "cloak", {{.m_Time = 0.0f, .m_Start = 2, .m_Offsets = {1.0f, 2.0f}}, {.m_Time = 1.0f}}}};
    walk.m_DrawOrder = {{.m_Time = 0.5f, .m_Offsets = {{0, 1}}}, {.m_Time = 0.75f}};
    walk.m_Events = {{.m_Time = 0.3f, .m_Index = 0, .m_Int = 3, .m_Float = 0.5f},
                     {.m_Time = 0.6f, .m_Index = 0, .m_HasString = true, .m_String = "right"}};
    file.m_Animations = {walk};
    return file;
}

struct SReaderRun {
    std::unique_ptr<CAtlas> m_Atlas;
    std::unique_ptr<CAtlasAttachmentLoader> m_Loader;
    SLoadContext m_Context;
    std::unique_ptr<CSkeletonData> m_Data;
};

SReaderRun ReadSkelBytes(const std::vector<uint8_t>& bytes, float scale = 1.0f) {
    SReaderRun run;
    run.m_Atlas = ReaderTestAtlas();
    run.m_Loader = std::make_unique<CAtlasAttachmentLoader>(*run.m_Atlas);
    run.m_Context.m_Scale = scale;
    run.m_Context.m_Loader = run.m_Loader.get();
    run.m_Data = SkeletonBinaryReader::ReadSkeletonData(run.m_Context, bytes);
    return run;
}

TEST(SkelReaderTest, PrimitiveEncodings) {
    const std::vector<uint8_t> bytes = {0x80, 0x01, 0x03, 0x04, 0x00, 0x01, 0x03, 'a',  'b',  0x00,
                                        0x01, 0x3F, 0x80, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x40, 0x7F};
    CSkelInput in(bytes);
    EXPECT_EQ(in.Varint(), 128u);
    EXPECT_EQ(in.SignedVarint(), -2);
    EXPECT_EQ(in.SignedVarint(), 2);
    EXPECT_EQ(in.String(), "");
    EXPECT_EQ(in.String(), "");
    EXPECT_EQ(in.String(), "ab");
    EXPECT_EQ(in.Short(), 1u);
    EXPECT_FLOAT_EQ(in.Float(), 1.0f);
    const SColor color = in.Color();
    EXPECT_FLOAT_EQ(color.m_R, 1.0f);
    EXPECT_FLOAT_EQ(color.m_G, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.m_B, 0.0f);
    EXPECT_FLOAT_EQ(color.m_A, 64.0f / 255.0f);
    EXPECT_EQ(in.Byte(), 0x7Fu);
    EXPECT_FALSE(in.Failed());
    // Past the end: a failure with its offset, never a 0xFF filler.
    EXPECT_EQ(in.Byte(), 0u);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.Error(), "unexpected end of data at byte 20");
}

TEST(SkelReaderTest, FiveByteVarintsAndArrayCounts) {
    const std::vector<uint8_t> varint = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    CSkelInput in(varint);
    EXPECT_EQ(in.Varint(), 0xFFFFFFFFu);
    // A count of 5 floats over 8 bytes left cannot be right.
    const std::vector<uint8_t> array = {0x05, 0, 0, 0, 0, 0, 0, 0, 0};
    CSkelInput short_(array);
    EXPECT_TRUE(short_.FloatArray(1.0f).empty());
    EXPECT_EQ(short_.Error(), "float array count 5 beyond the bytes left at byte 0");
}

TEST(SkelReaderTest, StringsKeepTheirUtf8Bytes) {
    SkelTest::CSkelBytes bytes;
    bytes.String("Ходьба").String("€→😀").Byte(0x7E);
    CSkelInput in(bytes.m_Bytes);
    EXPECT_EQ(in.String(), "Ходьба");
    EXPECT_EQ(in.String(), "€→😀");
    EXPECT_EQ(in.Byte(), 0x7Eu);
    const std::vector<uint8_t> lone = {0x03, 'a', 0x80, 'b'};
    CSkelInput bad(lone);
    EXPECT_EQ(bad.String(), "");
    EXPECT_EQ(bad.Error(), "malformed UTF-8 in a string at byte 2");
}

TEST(SkelReaderTest, AWholeSkeleton) {
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(WholeReaderSkeleton()));
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    const CSkeletonData& data = *run.m_Data;
    EXPECT_EQ(data.m_Hash, "hash");
    EXPECT_EQ(data.m_Version, "2.1.27");
    EXPECT_FLOAT_EQ(data.m_Width, 100.0f);
    ASSERT_EQ(data.m_Bones.size(), 2u);
    EXPECT_EQ(data.m_Bones[0].m_Parent, -1);
    EXPECT_EQ(data.m_Bones[1].m_Parent, 0);
    EXPECT_FLOAT_EQ(data.m_Bones[1].m_Rotation, 30.0f);
    EXPECT_TRUE(data.m_Bones[1].m_FlipY);
    EXPECT_FALSE(data.m_Bones[1].m_InheritScale);
    EXPECT_TRUE(data.m_Bones[1].m_InheritRotation);
    ASSERT_EQ(data.m_IkConstraints.size(), 1u);
    EXPECT_EQ(data.m_IkConstraints[0].m_Bones, std::vector<int>{1});
    EXPECT_EQ(data.m_IkConstraints[0].m_BendDirection, -1);
    EXPECT_FLOAT_EQ(data.m_IkConstraints[0].m_Mix, 0.5f);
    ASSERT_EQ(data.m_Slots.size(), 2u);
    EXPECT_EQ(data.m_Slots[0].m_BlendMode, EBlendMode::Additive);
    EXPECT_EQ(data.m_Slots[1].m_BlendMode, EBlendMode::Screen);
    EXPECT_FLOAT_EQ(data.m_Slots[0].m_Color.m_G, 128.0f / 255.0f);
    ASSERT_NE(data.m_DefaultSkin, nullptr);
    EXPECT_EQ(data.m_DefaultSkin->Name(), "default");
    EXPECT_EQ(data.m_DefaultSkin->AttachmentCount(), 4u);
    const auto* box = data.m_DefaultSkin->GetAttachment(0, "hit");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Kind(), EAttachmentKind::BoundingBox);
    const auto* weighted = static_cast<const CWeightedMeshAttachment*>(data.m_DefaultSkin->GetAttachment(1, "cloak2"));
    ASSERT_EQ(weighted->Kind(), EAttachmentKind::WeightedMesh);
    EXPECT_EQ(weighted->m_Bones, (std::vector<int>{2, 0, 1, 1, 1}));
    EXPECT_EQ(weighted->m_Weights, (std::vector<float>{1, 2, 0.5f, 3, 4, 0.5f, 6, 8, 1.0f}));
    EXPECT_EQ(weighted->m_HullLength, 4);
    EXPECT_EQ(weighted->Region(), run.m_Atlas->FindRegion("cloak"));
    ASSERT_EQ(data.m_Events.size(), 1u);
    EXPECT_EQ(data.m_Events[0]->m_Int, -7);
    EXPECT_EQ(data.m_Events[0]->m_String, "left");
    const CAnimation* walk = data.FindAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Timelines().size(), 11u);
    EXPECT_FLOAT_EQ(walk->Duration(), 2.0f);
    const auto& events = static_cast<const CEventTimeline&>(*walk->Timelines().back());
    EXPECT_EQ(events.m_Events[0]->m_String, "left");
    EXPECT_EQ(events.m_Events[0]->m_Int, 3);
    EXPECT_EQ(events.m_Events[1]->m_String, "right");
    const auto& deform = static_cast<const CDeformTimeline&>(*walk->Timelines()[8]);
    // Offsets at 2 and 3 over the mesh's own vertices; end 0: the vertices.
    EXPECT_EQ(deform.m_Frames[0], (std::vector<float>{0, 0, 11, 2, 10, 10}));
    EXPECT_EQ(deform.m_Frames[1], (std::vector<float>{0, 0, 10, 0, 10, 10}));
}

TEST(SkelReaderTest, HalfScaleHalvesLengthsOnly) {
    SSkelFile file = WholeReaderSkeleton();
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file), 0.5f);
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    const SBoneData& arm = run.m_Data->m_Bones[1];
    EXPECT_FLOAT_EQ(arm.m_X, 50.0f);
    EXPECT_FLOAT_EQ(arm.m_Y, -2.0f);
    EXPECT_FLOAT_EQ(arm.m_Length, 4.0f);
    EXPECT_FLOAT_EQ(arm.m_ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(arm.m_Rotation, 30.0f);
    EXPECT_FLOAT_EQ(run.m_Data->m_Width, 100.0f);
    const auto* region = static_cast<const CRegionAttachment*>(run.m_Data->m_DefaultSkin->GetAttachment(0, "head"));
    EXPECT_FLOAT_EQ(region->m_X, 2.5f);
    EXPECT_FLOAT_EQ(region->m_Width, 5.0f);
    const auto& translate = static_cast<const CTranslateTimeline&>(*run.m_Data->FindAnimation("walk")->Timelines()[3]);
    EXPECT_FLOAT_EQ(translate.Value(0, 0), 5.0f);
    EXPECT_FLOAT_EQ(translate.Value(0, 1), 10.0f);
    const auto& scale = static_cast<const CScaleTimeline&>(*run.m_Data->FindAnimation("walk")->Timelines()[4]);
    EXPECT_FLOAT_EQ(scale.Value(0, 0), 2.0f);
}

TEST(SkelReaderTest, NonessentialDataIsReadPast) {
    SSkelFile file = WholeReaderSkeleton();
    file.m_Nonessential = true;
    file.m_DefaultSkin.m_Slots[1].second[0].m_Width = 40.0f;
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file), 0.5f);
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    const auto* mesh = static_cast<const CMeshAttachment*>(run.m_Data->m_DefaultSkin->GetAttachment(1, "cloak"));
    EXPECT_EQ(mesh->m_Edges, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(mesh->m_Width, 20.0f);
    EXPECT_EQ(run.m_Data->m_Bones.size(), 2u);
    EXPECT_NE(run.m_Data->FindAnimation("walk"), nullptr);
}

TEST(SkelReaderTest, NoDefaultSkinAndTwoNamedSkins) {
    SSkelFile file = WholeReaderSkeleton();
    file.m_Skins = {{"red", file.m_DefaultSkin.m_Slots}, {"blue", {{0, {{.m_Entry = "head"}}}}}};
    file.m_DefaultSkin.m_Slots.clear();
    file.m_Animations[0].m_Deforms[0].m_Skin = 0;
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file));
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    ASSERT_EQ(run.m_Data->m_Skins.size(), 2u);
    EXPECT_EQ(run.m_Data->m_DefaultSkin, nullptr);
    EXPECT_EQ(run.m_Data->m_Skins[0]->Name(), "red");
    EXPECT_EQ(run.m_Data->FindSkin("blue"), run.m_Data->m_Skins[1].get());
}

TEST(SkelReaderTest, DrawOrderOffsetsRebuildTheOrder) {
    SSkelFile file = WholeReaderSkeleton();
    for (const char* name : {"c", "d"}) file.m_Slots.push_back({.m_Name = name});
    // Slot 0 moves two places down, slot 3 two up (-2 as its two's complement).
    file.m_Animations[0].m_DrawOrder = {{.m_Time = 0.5f, .m_Offsets = {{0, 2}, {3, -2}}}};
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file));
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    const auto& order = static_cast<const CDrawOrderTimeline&>(*run.m_Data->FindAnimation("walk")->Timelines()[9]);
    EXPECT_EQ(order.m_Orders[0], (std::vector<int>{1, 3, 0, 2}));
    EXPECT_FLOAT_EQ(order.FrameTime(0), 0.5f);
}

TEST(SkelReaderTest, NonAsciiNamesMatchUtf8Texts) {
    SSkelFile file = WholeReaderSkeleton();
    file.m_Bones[1].m_Name = "Épaule";
    file.m_Animations[0].m_Name = "Ходьба";
    file.m_Events[0].m_Name = "шаг";
    file.m_Skins = {{"Röd", {{0, {{.m_Entry = "head"}}}}}};
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file));
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    EXPECT_EQ(run.m_Data->FindBone("Épaule"), 1);
    EXPECT_NE(run.m_Data->FindAnimation("Ходьба"), nullptr);
    EXPECT_NE(run.m_Data->FindSkin("Röd"), nullptr);
    EXPECT_EQ(run.m_Data->m_Events[0]->m_Name, "шаг");
}

TEST(SkelReaderTest, AnEmptyDeformFrameOfAWeightedMeshHasNoOffsets) {
    SSkelFile file = WholeReaderSkeleton();
    file.m_Animations[0].m_Deforms = {
        {0, 1, "cloak2", {{.m_Time = 0.0f, .m_Start = 1, .m_Offsets = {3.0f, 4.0f}}, {.m_Time = 1.0f}}}};
    SReaderRun run = ReadSkelBytes(SkelTest::WriteSkel(file));
    ASSERT_TRUE(run.m_Data) << run.m_Context.m_Error;
    const auto& deform = static_cast<const CDeformTimeline&>(*run.m_Data->FindAnimation("walk")->Timelines()[8]);
    EXPECT_EQ(deform.m_Frames[0], (std::vector<float>{0, 3, 4, 0, 0, 0}));
    EXPECT_EQ(deform.m_Frames[1], (std::vector<float>(6, 0.0f)));
}

// The first byte where two files differ: where the reader meets the bad value.
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

struct SBadSkelCase {
    const char* m_Reason;
    std::function<void(SSkelFile&)> m_Break;
};

TEST(SkelReaderTest, BadIndicesKindsAndCountsAreRefusedWithTheirOffset) {
    const SBadSkelCase cases[] = {
        {"bad parent bone index 2", [](SSkelFile& f) { f.m_Bones[1].m_Parent = 1; }},
        {"bad slot bone index 9", [](SSkelFile& f) { f.m_Slots[1].m_Bone = 9; }},
        {"bad IK bone index 2", [](SSkelFile& f) { f.m_Iks[0].m_Bones = {2}; }},
        {"bad IK target bone index 5", [](SSkelFile& f) { f.m_Iks[0].m_Target = 5; }},
        {"unknown blend mode 4", [](SSkelFile& f) { f.m_Slots[0].m_Blend = 4; }},
        {"bad skin slot index 2", [](SSkelFile& f) { f.m_DefaultSkin.m_Slots[1].first = 2; }},
        {"unknown attachment type 4", [](SSkelFile& f) { f.m_DefaultSkin.m_Slots[0].second[1].m_Type = 4; }},
        {"attachment path not in the atlas: \"tail\"",
         [](SSkelFile& f) { f.m_DefaultSkin.m_Slots[0].second[0].m_Path = "tail"; }},
        {"bad timeline slot index 3", [](SSkelFile& f) { f.m_Animations[0].m_SlotTimelines[1].m_Target = 3; }},
        {"unknown slot timeline type 7", [](SSkelFile& f) { f.m_Animations[0].m_SlotTimelines[0].m_Type = 7; }},
        {"bad timeline bone index 2", [](SSkelFile& f) { f.m_Animations[0].m_BoneTimelines[2].m_Target = 2; }},
        {"unknown bone timeline type 9", [](SSkelFile& f) { f.m_Animations[0].m_BoneTimelines[2].m_Type = 9; }},
        {"bad timeline IK constraint index 1", [](SSkelFile& f) { f.m_Animations[0].m_IkTimelines[0].m_Target = 1; }},
        {"bad deform skin index 1", [](SSkelFile& f) { f.m_Animations[0].m_Deforms[0].m_Skin = 1; }},
        {"bad event data index 1", [](SSkelFile& f) { f.m_Animations[0].m_Events[1].m_Index = 1; }},
        {"deform frame beyond the attachment's vertices",
         [](SSkelFile& f) { f.m_Animations[0].m_Deforms[0].m_Keys[0].m_Start = 5; }},
        {"bad draw order offset",
         [](SSkelFile& f) {
             f.m_Animations[0].m_DrawOrder[0].m_Offsets = {{1, 1}};
         }},
    };
    const std::vector<uint8_t> good = SkelTest::WriteSkel(WholeReaderSkeleton());
    for (const SBadSkelCase& c : cases) {
        SSkelFile file = WholeReaderSkeleton();
        c.m_Break(file);
        const std::vector<uint8_t> bad = SkelTest::WriteSkel(file);
        SReaderRun run = ReadSkelBytes(bad);
        EXPECT_FALSE(run.m_Data) << c.m_Reason;
        const std::string reason = c.m_Reason;
        const std::string error = run.m_Context.m_Error;
        ASSERT_EQ(error.substr(0, reason.size()), reason) << error;
        EXPECT_EQ(error.substr(reason.size()), " at byte " + std::to_string(FirstDifference(good, bad))) << error;
    }
}

TEST(SkelReaderTest, CountsBeyondTheBytesLeftAreRefused) {
    std::vector<uint8_t> bytes = SkelTest::WriteSkel(WholeReaderSkeleton());
    // The bone count follows the hash, the version, the size and the
    // nonessential flag.
    const size_t boneCount = 5 + 7 + 8 + 1;
    ASSERT_EQ(bytes[boneCount], 2u);
    bytes[boneCount] = 0x7F;
    SReaderRun run = ReadSkelBytes(bytes);
    EXPECT_FALSE(run.m_Data);
    EXPECT_EQ(run.m_Context.m_Error, "bone count 127 beyond the bytes left at byte 21");
}

TEST(SkelReaderTest, EveryCutFileIsRefused) {
    const std::vector<uint8_t> whole = SkelTest::WriteSkel(WholeReaderSkeleton());
    ASSERT_TRUE(ReadSkelBytes(whole).m_Data);
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        SReaderRun run = ReadSkelBytes(cut);
        EXPECT_FALSE(run.m_Data) << length;
        EXPECT_NE(run.m_Context.m_Error.find(" at byte "), std::string::npos) << length;
    }
}

TEST(SkelReaderTest, FilesThroughTheFileHook) {
    ZarnelTest::TempFolder folder("skel-reader");
    const std::string path = folder.Write("hero.skel", SkelTest::WriteSkel(WholeReaderSkeleton()));
    int reads = 0;
    SetFileReader([&reads](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        ++reads;
        std::ifstream in{std::string(name), std::ios::binary};
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    std::unique_ptr<CAtlas> atlas = ReaderTestAtlas();
    CAtlasAttachmentLoader loader(*atlas);
    SLoadContext context{1.0f, &loader, {}};
    EXPECT_TRUE(SkeletonBinaryReader::ReadSkeletonDataFile(context, path));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(SkeletonBinaryReader::ReadSkeletonDataFile(context, folder.Path("none.skel")));
    EXPECT_EQ(context.m_Error, "Unable to read skeleton file: " + folder.Path("none.skel"));
    const std::string longPath = folder.Path(std::string(300, 'x') + ".skel");
    EXPECT_FALSE(SkeletonBinaryReader::ReadSkeletonDataFile(context, longPath));
    EXPECT_EQ(context.m_Error, ("Unable to read skeleton file: " + longPath).substr(0, 255));
    SetFileReader(TFileReader());
    EXPECT_FALSE(SkeletonBinaryReader::ReadSkeletonDataFile(context, path));
    EXPECT_EQ(reads, 3);
}

TEST(SkelReaderTest, FilesAboveTheCapAreRefused) {
    std::vector<uint8_t> huge = SkelTest::WriteSkel(WholeReaderSkeleton());
    huge.resize(kMaxSkeletonFileBytes + 1);
    SReaderRun run = ReadSkelBytes(huge);
    EXPECT_FALSE(run.m_Data);
    EXPECT_EQ(run.m_Context.m_Error, "skeleton data of 67108865 bytes above the limit of 67108864");
    SLoadContext noLoader;
    EXPECT_FALSE(SkeletonBinaryReader::ReadSkeletonData(noLoader, SkelTest::WriteSkel(WholeReaderSkeleton())));
    EXPECT_EQ(noLoader.m_Error, "no attachment loader at byte 0");
}

}  // namespace
