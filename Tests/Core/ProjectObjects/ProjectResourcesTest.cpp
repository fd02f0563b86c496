// The resources tree: its classes load from a real file with their flags,
// messages are recorded, replaced and removed under joined keys, texture and
// video descriptions report their kinds, and the editor couplings hold.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectResources.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> Make(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name,
                        const HierarchyObjectPtr& parent = nullptr) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy->CreateObject(T::GetStaticTypeInfo(), name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

void Set(const std::shared_ptr<CRttiClass>& object, const char* name, const std::string& text) {
    std::shared_ptr<IProperty> property = object->FindProperty(name, "");
    ASSERT_TRUE(property) << name;
    EXPECT_TRUE(property->SetFromText(text)) << name;
}

TEST(ProjectResources, TheTreeKeepsItsFlagsAndMessagesThroughAFile) {
    ZarnelTest::TempFolder folder;
    {
        std::shared_ptr<CHierarchy> tree = CMorl::Morl()->CreateHierarchy(false, false);
        auto root = Make<CProject_ResourcesRoot>(tree, "resources");
        ASSERT_TRUE(root);
        root->m_GatheredContexts = {"menu", "level1"};
        auto textures = Make<CProject_TextureResources>(tree, "textures", root->GetObjectSelf());
        auto used = Make<CProject_TextureResources>(tree, "used", textures->GetObjectSelf());
        auto wall = Make<CProject_TextureResource>(tree, "wall.png", used->GetObjectSelf());
        Set(wall, "Exclude from atlas", "1");
        Set(wall, "Atlas category", "3");
        Set(wall, "Atlas downscale factor", "4");
        wall->SetMessage("too big", {"atlas", "size", "4096"});
        wall->SetMessage("odd size", {"atlas", "pow2", ""});
        auto video = Make<CProject_VideoResource>(tree, "intro.webm", root->GetObjectSelf());
        Set(video, "Fullscreen video", "1");
        Set(video, "Size scale", "0.5");
        auto sound = Make<CProject_SoundResource>(tree, "door.ogg", root->GetObjectSelf());
        Set(sound, "Sound category", "2");
        Make<CProject_FontResource>(tree, "title.ttf", root->GetObjectSelf());
        ASSERT_TRUE(tree->Save("resources.morlmap", folder.Root()));
        tree->Finalize();
    }
    std::shared_ptr<CHierarchy> loaded = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(loaded->Load(folder / "resources.morlmap", true));
    auto root = rtti_pointer_cast<CProject_ResourcesRoot>(CHierarchyObject::From(loaded->GetRoot())->GetSelf());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->m_GatheredContexts, (std::vector<std::string>{"menu", "level1"}));
    auto wall = FindAs<CProject_TextureResource>(loaded, "wall.png");
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->IsExcludedFromAtlas());
    EXPECT_FALSE(wall->IsForcedCommonGroup());
    EXPECT_EQ(wall->GetAtlasGroupNumber(), 4);
    EXPECT_FLOAT_EQ(wall->GetAtlasDownscaleFactor(), 0.5f);
    EXPECT_TRUE(wall->m_SharpenIfScaled) << "a factor below 1 keeps sharpening";
    EXPECT_EQ(wall->GetMessage({"atlas", "size", "4096"}), "too big");
    EXPECT_EQ(wall->GetMessage({"atlas", "pow2", ""}), "odd size");
    EXPECT_EQ(wall->GetMessageKeys(), (std::vector<std::string>{"atlas-size-4096", "atlas-pow2-"}));
    EXPECT_EQ(wall->GetResourceType(), CProject_TextureResource::kTextureType);
    EXPECT_EQ(CProject_TextureResources::GetTextureState(*wall), CProject_TextureResources::kUsed);
    auto video = FindAs<CProject_VideoResource>(loaded, "intro.webm");
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->m_FullscreenVideo);
    EXPECT_FLOAT_EQ(video->m_SizeScale, 0.5f);
    EXPECT_EQ(video->GetResourceType(), CProject_VideoResource::kVideoType);
    auto sound = FindAs<CProject_SoundResource>(loaded, "door.ogg");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->m_SoundCategory, 2);
    EXPECT_EQ(sound->GetResourceType(), CProject_Resource::kNoResourceType);
    EXPECT_TRUE(FindAs<CProject_FontResource>(loaded, "title.ttf"));
    loaded->Finalize();
}

TEST(ProjectResources, MessagesAreRecordedReplacedAndRemovedInStep) {
    CProject_Resource resource;
    resource.SetMessage("", {"a", "b", "c"});
    EXPECT_TRUE(resource.GetMessageKeys().empty()) << "an empty message under a new key changes nothing";
    resource.SetMessage("first", {"a", "b", "c"});
    resource.SetMessage("second", {"x", "y", "z"});
    resource.SetMessage("third", {"p", "q", "r"});
    resource.SetMessage("first again", {"a", "b", "c"});
    EXPECT_EQ(resource.GetMessage({"a", "b", "c"}), "first again");
    // Keys whose joined texts are equal address one message.
    EXPECT_FALSE(resource.HasMessage({"a-b", "c", ""}));
    EXPECT_EQ(resource.GetMessage({"a", "b-c", ""}), "");
    resource.SetMessage("joined", {"a-b", "c", "d"});
    EXPECT_EQ(resource.GetMessage({"a", "b-c", "d"}), "joined");
    resource.SetMessage("", {"x", "y", "z"});
    EXPECT_EQ(resource.GetMessageKeys(), (std::vector<std::string>{"a-b-c", "p-q-r", "a-b-c-d"}));
    EXPECT_EQ(resource.GetErrorMessages(), (std::vector<std::string>{"first again", "third", "joined"}));
    EXPECT_FALSE(resource.HasMessage({"x", "y", "z"}));
    resource.ClearMessages();
    EXPECT_TRUE(resource.GetMessageKeys().empty());
    EXPECT_TRUE(resource.GetErrorMessages().empty());
}

TEST(ProjectResources, TexturesAndVideosReportTheirKindWhileNoneIsRecorded) {
    CProject_TextureResource texture;
    EXPECT_EQ(texture.GetResourceType(), 0);
    texture.SetResourceType(0);
    EXPECT_EQ(texture.GetStoredResourceType(), 12);
    texture.SetResourceType(3);
    EXPECT_EQ(texture.GetStoredResourceType(), 3);
    texture.SetResourceType(0);
    EXPECT_EQ(texture.GetStoredResourceType(), 0);
    CProject_VideoResource video;
    EXPECT_EQ(video.GetResourceType(), 2);
    video.SetResourceType(2);
    EXPECT_EQ(video.GetStoredResourceType(), 12);
    CProject_Resource plain;
    plain.SetResourceType(0);
    EXPECT_EQ(plain.GetResourceType(), 0);
    const std::pair<int32_t, float> factors[] = {{0, 1.0f},  {1, 2.0f},   {2, 4.0f}, {3, 8.0f}, {4, 0.5f},
                                                 {5, 0.25f}, {6, 0.125f}, {7, 1.0f}, {-1, 1.0f}};
    for (const auto& [choice, factor] : factors)
        EXPECT_FLOAT_EQ(CProject_TextureResource::DownscaleFactorOf(choice), factor) << choice;
}

TEST(ProjectResources, EditorCouplingsOfTexturesAndVideos) {
    std::shared_ptr<CHierarchy> tree = CMorl::Morl()->CreateHierarchy(false, false);
    auto texture = Make<CProject_TextureResource>(tree, "wall.png");
    ASSERT_TRUE(texture);
    Set(texture, "Atlas downscale factor", "1");
    texture->OnPropertyChange(texture->GetClassTypeInfo()->FindField("Atlas downscale factor"));
    EXPECT_FALSE(texture->m_SharpenIfScaled) << "a downscaled texture is not sharpened";
    Set(texture, "Atlas downscale factor", "4");
    Set(texture, "Sharpen if scaled", "1");
    texture->OnPropertyChange(texture->GetClassTypeInfo()->FindField("Sharpen if scaled"));
    EXPECT_TRUE(texture->m_SharpenIfScaled);
    // Loaded with factor 2 and sharpening on: sharpening goes off.
    Set(texture, "Atlas downscale factor", "1");
    texture->OnLoad();
    EXPECT_FALSE(texture->m_SharpenIfScaled);

    auto video = Make<CProject_VideoResource>(tree, "intro.webm");
    ASSERT_TRUE(video);
    auto change = [&](const char* name, const std::string& text) {
        Set(video, name, text);
        video->OnPropertyChange(video->GetClassTypeInfo()->FindField(name));
    };
    change("Size scale", "0.5");
    change("Bitrate scale", "0.25");
    change("Force source format", "1");
    EXPECT_FLOAT_EQ(video->m_SizeScale, 1.0f);
    EXPECT_FLOAT_EQ(video->m_BitrateScale, 1.0f);
    change("Bitrate scale", "0.75");
    EXPECT_FALSE(video->m_ForceSourceFormat);
    change("Bitrate scale", "1");
    EXPECT_FALSE(video->m_ForceSourceFormat) << "a scale back at 1 does not force the source format again";
    tree->Finalize();
}

}  // namespace
}  // namespace projecttest
