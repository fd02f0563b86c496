// The Spine skeleton resource in a real game folder: handles shared by
// everyone who asks and loaded again once all let go, the half scale of
// double-size skeletons, cross-fades from mixing children and their names,
// and the warning of a skeleton that does not load.

#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/GameObjects/Spine/SpineHandle.h"
#include "Core/Source/GameObjects/Spine/SpineInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/Core/RootGameFolder.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace zk;

class SpineResource : public roottest::RootGameFolder {
protected:
    SpineResource() {
        WriteFiles();
        Mount();
        m_Hierarchy = Root().CreateHierarchy(false, false);
        m_Instance = MakeInstance("hero");
    }
    ~SpineResource() override {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }

    void WriteFiles(const std::vector<uint8_t>& skeleton = HeroSkeleton()) {
        folder.Write("hero.png", ZarnelTest::SolidPng(32, 32, 0xFFFFFFFFu));
        folder.Write("hero.atlas",
                     SkelTest::AtlasText("hero.png", 32, 32, SkelTest::AtlasRegion("head", 0, 0, 10, 20)));
        folder.Write("hero.skel", skeleton);
    }

    static std::vector<uint8_t> HeroSkeleton() {
        SkelTest::SSkelFile file;
        file.m_Bones = {{.m_Name = "root"}, {.m_Name = "arm", .m_Parent = 0, .m_X = 100.0f, .m_ScaleX = 2.0f}};
        file.m_Slots = {{.m_Name = "face", .m_Bone = 1, .m_Attachment = "head"}};
        file.m_DefaultSkin.m_Slots = {{0, {{.m_Entry = "head", .m_Width = 10.0f, .m_Height = 20.0f}}}};
        for (const char* name : {"idle", "walk"}) {
            SkelTest::SSkelAnimation animation{.m_Name = name};
            animation.m_BoneTimelines = {
                {1, 1, {{.m_Time = 0.0f, .m_Values = {0.0f}}, {.m_Time = 1.0f, .m_Values = {90.0f}}}}};
            file.m_Animations.push_back(animation);
        }
        return SkelTest::WriteSkel(file);
    }

    std::shared_ptr<CSpineInstance> MakeInstance(const std::string& name) {
        HierarchyObjectPtr object = m_Hierarchy->CreateObject("CSpineInstance", name, m_Hierarchy->GetRoot());
        auto instance = rtti_pointer_cast<CSpineInstance>(CHierarchyObject::From(object)->GetSelf());
        object->FindProperty("Skeleton", "")->SetString("hero.skel");
        object->FindProperty("Atlas", "")->SetString("hero.atlas");
        object->FindProperty("HD", "")->SetBool(false);
        return instance;
    }

    std::shared_ptr<CSpineMixing> AddMixing(const std::string& from, const std::string& to, float time) {
        HierarchyObjectPtr group = m_Instance->FindChild("Mixing");
        if (!group) group = m_Hierarchy->CreateObject("CHierarchyObject", "Mixing", m_Instance->GetObjectSelf());
        HierarchyObjectPtr object = m_Hierarchy->CreateObject("CSpineMixing", "mix", group);
        object->FindProperty("From", "")->SetString(from);
        object->FindProperty("To", "")->SetString(to);
        object->FindProperty("Time", "")->SetFloat(time);
        return rtti_pointer_cast<CSpineMixing>(CHierarchyObject::From(object)->GetSelf());
    }

    std::shared_ptr<CHierarchy> m_Hierarchy;
    std::shared_ptr<CSpineInstance> m_Instance;
};

TEST_F(SpineResource, OneHandleWhileHeldAndAFreshLoadAfter) {
    std::shared_ptr<CSpineHandle> first = m_Instance->GetHandle();
    ASSERT_TRUE(first);
    ASSERT_NE(first->GetSkeletonData(), nullptr);
    EXPECT_EQ(first->GetAtlas()->Owner(), first.get());
    EXPECT_EQ(first->GetAtlas()->Pages()[0]->m_Name, "hero.png");
    // Gone from the folder: a held handle needs no read.
    std::remove(folder.Path("hero.skel").c_str());
    std::shared_ptr<CSpineHandle> second = m_Instance->GetHandle();
    EXPECT_EQ(second, first);
    const skel::CSkeletonData* data = first->GetSkeletonData();
    EXPECT_EQ(second->GetSkeletonData(), data);
    first.reset();
    second.reset();
    // Released by all: the next request reads the files again.
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(m_Instance->GetHandle());
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Spine instance \"" + m_Instance->GetPath() +
                                                          "\": cannot load \"hero.skel\": Unable to read skeleton "
                                                          "file: hero.skel"});
    WriteFiles();
    std::shared_ptr<CSpineHandle> third = m_Instance->GetHandle();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetSkeletonData()->m_Bones.size(), 2u);
}

TEST_F(SpineResource, DoubleSizeSkeletonsLoadAtHalfScale) {
    std::shared_ptr<CSpineHandle> plain = m_Instance->GetHandle();
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->GetSkeletonData()->m_Bones[1].m_X, 100.0f);
    m_Instance->FindProperty("HD", "")->SetBool(true);
    std::shared_ptr<CSpineHandle> half = m_Instance->GetHandle();
    ASSERT_TRUE(half);
    EXPECT_NE(half, plain);
    EXPECT_FLOAT_EQ(half->GetSkeletonData()->m_Bones[1].m_X, 50.0f);
    EXPECT_FLOAT_EQ(half->GetSkeletonData()->m_Bones[1].m_ScaleX, 2.0f);
    // The old handle stays whole for whoever still holds it.
    EXPECT_FLOAT_EQ(plain->GetSkeletonData()->m_Bones[1].m_X, 100.0f);
    EXPECT_TRUE(CSpineInstance().IsHD());
}

TEST_F(SpineResource, MixingChildrenSetCrossFadesAndNameThemselves) {
    std::shared_ptr<CSpineMixing> idleToWalk = AddMixing("idle", "walk", 0.4f);
    EXPECT_EQ(idleToWalk->GetName(), "idle_to_walk");
    std::shared_ptr<CSpineMixing> unknown = AddMixing("idle", "run", 0.3f);
    EXPECT_EQ(unknown->GetName(), "idle_to_run");
    std::shared_ptr<CSpineMixing> half = AddMixing("walk", "", 0.3f);
    EXPECT_EQ(half->GetName(), "mix");
    EXPECT_FLOAT_EQ(CSpineMixing().GetTime(), 0.2f);
    zk::TestSupport::LogCapture log;
    std::shared_ptr<CSpineHandle> handle = m_Instance->GetHandle();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(log.Messages('w').empty());
    const skel::CSkeletonData& data = *handle->GetSkeletonData();
    EXPECT_FLOAT_EQ(handle->GetMixTable()->GetMix(data.FindAnimation("idle"), data.FindAnimation("walk")), 0.4f);
    EXPECT_FLOAT_EQ(handle->GetMixTable()->GetMix(data.FindAnimation("walk"), data.FindAnimation("idle")), 0.0f);
    EXPECT_FALSE(handle->SetMix("idle", "run", 1.0f));
    EXPECT_TRUE(handle->SetMix("walk", "idle", 1.0f));
}

TEST_F(SpineResource, ASkeletonThatDoesNotReadIsNamedWithItsReason) {
    std::vector<uint8_t> cut = HeroSkeleton();
    cut.resize(cut.size() - 3);
    WriteFiles(cut);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(m_Instance->GetHandle());
    const std::vector<std::string> warnings = log.Messages('w');
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Spine instance \"" + m_Instance->GetPath() +
                               "\": cannot load \"hero.skel\": unexpected end of data at byte " +
                               std::to_string(cut.size()));
    // An instance without its files stays quiet.
    std::shared_ptr<CSpineInstance> bare = rtti_pointer_cast<CSpineInstance>(
        CHierarchyObject::From(m_Hierarchy->CreateObject("CSpineInstance", "bare", m_Hierarchy->GetRoot()))->GetSelf());
    EXPECT_FALSE(bare->GetHandle());
    EXPECT_EQ(log.Messages('w').size(), 1u);
}

TEST_F(SpineResource, MalformedAtlasesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"head\n  xy: 0, 0\n", "Atlas line 2: region before any page"},
        {"hero.png\nformat: RGBA8888\nhead\n", "Atlas line 3: page without size"},
        {"hero.png\nsize: 32,3x\n", "Atlas line 2: malformed number"},
    };
    for (const auto& [text, reason] : cases) {
        folder.Write("hero.atlas", text);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(m_Instance->GetHandle()) << text;
        EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Spine instance \"" + m_Instance->GetPath() +
                                                              "\": cannot load \"hero.atlas\": " + reason});
    }
}

TEST_F(SpineResource, SkeletonsInsideAResourcePackage) {
    const std::string atlas =
        SkelTest::AtlasText("packed_hero.png", 32, 32, SkelTest::AtlasRegion("head", 0, 0, 10, 20));
    const std::vector<uint8_t> png = ZarnelTest::SolidPng(32, 32, 0xFFFFFFFFu);
    const std::vector<uint8_t> skeleton = HeroSkeleton();
    CPackageCreator creator(folder.Path("Pack"), "", true, true);
    ASSERT_TRUE(creator.HasPackage());
    auto add = [&creator](const char* name, const void* bytes, size_t size) {
        return creator.AddFile(
            MemoryStream::Create(static_cast<const uint8_t*>(bytes), static_cast<uint32_t>(size), false, true, name));
    };
    ASSERT_TRUE(add("packed_hero.skel", skeleton.data(), skeleton.size()));
    ASSERT_TRUE(add("packed_hero.atlas", atlas.data(), atlas.size()));
    ASSERT_TRUE(add("packed_hero.png", png.data(), png.size()));
    ASSERT_TRUE(creator.SavePackage());
    ASSERT_TRUE(fileSystem->AddRootDirInGame(folder.Path("Pack"), false, true, false));
    m_Instance->FindProperty("Skeleton", "")->SetString("packed_hero.skel");
    m_Instance->FindProperty("Atlas", "")->SetString("packed_hero.atlas");
    std::shared_ptr<CSpineHandle> handle = m_Instance->GetHandle();
    ASSERT_TRUE(handle) << "loaded from the package";
    EXPECT_EQ(handle->GetAtlas()->Pages()[0]->m_Name, "packed_hero.png");
    EXPECT_NE(handle->GetSkeletonData()->FindAnimation("walk"), nullptr);
    EXPECT_EQ(*ReadSpineFile("packed_hero.skel"), skeleton);
}

TEST_F(SpineResource, FilesReadThroughTheFileSystem) {
    const std::optional<std::vector<uint8_t>> bytes = ReadSpineFile("hero.skel");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, HeroSkeleton());
    EXPECT_FALSE(ReadSpineFile("missing.skel"));
}

}  // namespace
