// The media settings of a resource set: platform defaults for textures,
// fonts, texts, sounds and movies, the editor rules that keep them
// consistent, loading older files, and the clean-up of redundant "gensize"
// attributes in a real font definitions file.

#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Tests/Core/BuildSettings/BuildSettingsSupport.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace bstest {
namespace {

std::shared_ptr<CBuildSettings_ResourcesSet> NewSet(Tree& tree, int32_t platform) {
    auto group = tree.Group(platform);
    return tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "set", group->GetObjectSelf());
}

SAudioSettings Audio(int32_t container, int32_t codec, bool mono, int32_t bitrate) {
    return SAudioSettings{container, codec, ESampleRate::Hz44100, mono, bitrate};
}

TEST(ResourceSetDefaults, NewSetKeepsConstructorValuesUntilDefaultsApply) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Android);
    ASSERT_TRUE(set);
    for (int32_t c = 0; c < ESoundCategory::kCount; ++c) {
        EXPECT_EQ(set->GetPreset(c), 0);
        EXPECT_EQ(set->GetAudioSettings(c), SAudioSettings());
    }
    EXPECT_EQ(set->GetAtlasFormat(0), SAtlasFormat());
    EXPECT_TRUE(set->m_TextFiles.empty());
    EXPECT_TRUE(set->m_FontsDefinitionsFile.empty());
    EXPECT_TRUE(set->m_ItemSlotScaleDefault);
    EXPECT_FLOAT_EQ(set->m_DefaultDpi, 100.0f);
    EXPECT_FLOAT_EQ(set->GetGenSizeFactor(), 1.0f);
    EXPECT_TRUE(set->m_FontUseZarnelTextureFormat);
    EXPECT_EQ(set->GetVideoSettings(), SVideoSettings());
    EXPECT_EQ(set->GetVideoSettings().m_CodecProfile, EVideoCodecProfile::High);
}

// What SetDefaults gives per platform of the parent group.
struct PlatformCase {
    int32_t platform;
    const char* sound;
    const char* music;
    float movieScale;
    std::vector<std::string> textFiles;
    float hoZoom;
};

TEST(ResourceSetDefaults, PlatformChoosesPresetsMovieScaleTextsAndZoom) {
    const PlatformCase cases[] = {
        {EPlatform::Windows, "PC Sound - High Quality", "PC Music - High Quality", 0.67f, {"text.xml"}, 1.0f},
        {EPlatform::MacOSX, "PC Sound - High Quality", "PC Music - High Quality", 0.67f, {"text.xml"}, 1.0f},
        {EPlatform::iOS,
         "iOS Sound - High Quality",
         "iOS Music - High Quality",
         0.375f,
         {"text.xml", "text_ios.xml"},
         2.0f},
        {EPlatform::Android,
         "Android Sound - Medium Quality",
         "Android Music - Medium Quality",
         0.375f,
         {"text.xml"},
         1.0f},
        {EPlatform::Metro, "Metro Sound - wav", "Metro Music - High Quality", 0.375f, {"text.xml"}, 1.0f},
        {EPlatform::Linux, "PC Sound - High Quality", "PC Music - High Quality", 0.5f, {"text.xml"}, 1.0f},
        {EPlatform::Durango, "PC Sound - High Quality", "PC Music - High Quality", 0.5f, {"text.xml"}, 1.0f},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(EPlatform::ToString(c.platform));
        Tree tree;
        auto set = NewSet(tree, c.platform);
        set->SetDefaults();
        const int32_t sound = CBuildSettings_Sounds::GetPresetIndex(c.sound);
        const int32_t music = CBuildSettings_Sounds::GetPresetIndex(c.music);
        ASSERT_GE(sound, 0);
        ASSERT_GE(music, 0);
        EXPECT_EQ(set->GetPreset(ESoundCategory::Sound), sound);
        EXPECT_EQ(set->GetPreset(ESoundCategory::VoiceOver), sound);
        EXPECT_EQ(set->GetPreset(ESoundCategory::Music), music);
        EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Sound), CBuildSettings_Sounds::GetPresetSettings(sound));
        EXPECT_EQ(set->GetAudioSettings(ESoundCategory::VoiceOver), CBuildSettings_Sounds::GetPresetSettings(sound));
        EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Music), CBuildSettings_Sounds::GetPresetSettings(music));

        EXPECT_EQ(set->GetVideoSettings().m_Container, EVideoContainer::WEBM);
        EXPECT_EQ(set->GetVideoSettings().m_Codec, EVideoCodec::VP8);
        EXPECT_FLOAT_EQ(set->GetVideoSettings().m_ScaleFromOriginal, c.movieScale);
        EXPECT_EQ(set->GetFullscreenVideoSettings(), set->GetVideoSettings());

        EXPECT_EQ(set->m_TextFiles, c.textFiles);
        EXPECT_EQ(set->m_FontsDefinitionsFile, "fonts.morlfont");
        for (int32_t scene = 0; scene < ESceneType::kCount; ++scene)
            EXPECT_FLOAT_EQ(set->GetMaxZoomFactor(scene), scene == ESceneType::HO ? c.hoZoom : 1.0f) << scene;
        EXPECT_FLOAT_EQ(set->GetItemSlotScale(), 1.0f);
        EXPECT_FALSE(set->m_ItemSlotScaleDefault);
    }
}

TEST(ResourceSetDefaults, MetroAndAndroidPresetValues) {
    Tree tree;
    auto metro = NewSet(tree, EPlatform::Metro);
    metro->SetDefaults();
    EXPECT_EQ(metro->GetAudioSettings(ESoundCategory::Sound),
              Audio(ESoundContainer::WAV, ESoundCodec::PCM, false, EBitrate::Irrelevant));
    EXPECT_EQ(metro->GetAudioSettings(ESoundCategory::Music),
              Audio(ESoundContainer::OGG, ESoundCodec::Vorbis, false, EBitrate::k160));
    EXPECT_STREQ(EBitrate::ToString(metro->GetAudioSettings(ESoundCategory::Music).m_Bitrate), "160k");

    Tree other;
    auto android = NewSet(other, EPlatform::Android);
    android->SetDefaults();
    EXPECT_EQ(android->GetAudioSettings(ESoundCategory::VoiceOver),
              Audio(ESoundContainer::CAF, ESoundCodec::IMA4, true, EBitrate::Irrelevant));
    EXPECT_EQ(android->GetAudioSettings(ESoundCategory::Music),
              Audio(ESoundContainer::OGG, ESoundCodec::Vorbis, true, EBitrate::k96));
}

TEST(ResourceSetDefaults, AtlasFormatsComeFromThePlatformOrTheFirstDevice) {
    ScopedDeviceTypes devices({
        {"windows",
         EPlatform::Windows,
         {{"Atlas.Category.1.Configuration.Type", "DDS"},
          {"Atlas.Category.1.Configuration.Format", "DXT5"},
          {"Atlas.Category.1.Configuration.MaxSize", "0x800"},
          {"Atlas.Category.1.Configuration.FrameSize", "2"},
          {"Atlas.Category.1.Configuration.Dithering", "TRUE"},
          {"Atlas.Category.1.Configuration.SquareOnly", "1"},
          {"Atlas.Category.2.Configuration.Type", "JPG"},
          {"Atlas.Category.2.Configuration.Format", "JPG"},
          {"Atlas.Category.2.Configuration.MaxSize", "big"},
          {"Atlas.Category.2.Configuration.Dithering", "yes"},
          {"Atlas.Category.4.Configuration.Type", "PVR"},
          {"Atlas.Category.4.Configuration.Format", "OGL8888"},
          {"Atlas.Category.4.Configuration.MaxSize", "4096"}}},
        {"linux_box", EPlatform::Linux, {}},
        {"android_phone", EPlatform::Android, {}},
    });
    {
        SCOPED_TRACE("Windows, device information with atlas keys");
        Tree tree;
        auto set = NewSet(tree, EPlatform::Windows);
        set->m_AtlasFormats[0].m_TextureQuality = 50;  // quality stays
        set->SetDefaults();
        ASSERT_EQ(set->GetSupportedDevices(), std::vector<std::string>{"windows"});
        const SAtlasFormat& compressed = set->GetAtlasFormat(0);
        EXPECT_EQ(compressed.m_ContainerFormat, ETextureContainer::DDS);
        EXPECT_EQ(compressed.m_TextureFormat, ETextureFormat::DXT5);
        EXPECT_EQ(compressed.m_MaxSize, 2048);
        EXPECT_EQ(compressed.m_FrameSize, 2);
        EXPECT_TRUE(compressed.m_Dithering);
        EXPECT_TRUE(compressed.m_SquareOnly);
        EXPECT_EQ(compressed.m_TextureQuality, 50);
        const SAtlasFormat& size = set->GetAtlasFormat(1);
        EXPECT_EQ(size.m_ContainerFormat, ETextureContainer::JPG);
        EXPECT_EQ(size.m_TextureFormat, ETextureFormat::JPG);
        EXPECT_EQ(size.m_MaxSize, 1024);  // not a number
        EXPECT_EQ(size.m_FrameSize, 1);   // missing
        EXPECT_FALSE(size.m_Dithering);   // not a boolean
        // Missing keys give the tables' "no match" values.
        EXPECT_EQ(set->GetAtlasFormat(2).m_ContainerFormat, 5);
        EXPECT_EQ(set->GetAtlasFormat(2).m_TextureFormat, 9);
        EXPECT_EQ(set->GetAtlasFormat(3).m_ContainerFormat, ETextureContainer::PVR);
        EXPECT_EQ(set->GetAtlasFormat(3).m_MaxSize, 4096);
        // The alpha kind copies the first kind whole.
        EXPECT_EQ(set->GetAtlasFormat(4), set->GetAtlasFormat(0));
        // JPG quality is the only one editable.
        EXPECT_TRUE(set->IsPropertyActive("Optimize For Size.Texture quality"));
        EXPECT_FALSE(set->IsPropertyActive("Compressed.Texture quality"));
    }
    {
        SCOPED_TRACE("Linux device without information keys, and no device at all");
        for (const bool withDevice : {true, false}) {
            SCOPED_TRACE(withDevice ? "device without keys" : "no device");
            const std::vector<ScopedDeviceTypes::Device> known{{"linux_box", EPlatform::Linux, {}}};
            ScopedDeviceTypes scoped(withDevice ? known : std::vector<ScopedDeviceTypes::Device>{});
            Tree tree;
            auto set = NewSet(tree, EPlatform::Linux);
            for (SAtlasFormat& format : set->m_AtlasFormats) {
                format.m_ContainerFormat = 3;
                format.m_MaxSize = 64;
                format.m_Dithering = true;
                format.m_ColorDownscale = 7;
            }
            set->SetDefaults();
            for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind) {
                const SAtlasFormat& format = set->GetAtlasFormat(kind);
                if (withDevice && kind < 4) {
                    // Information without keys: "no match" values, sizes by default.
                    EXPECT_EQ(format.m_ContainerFormat, 5) << kind;
                    EXPECT_EQ(format.m_TextureFormat, 9) << kind;
                } else if (!withDevice) {
                    EXPECT_EQ(format.m_ContainerFormat, 0) << kind;
                    EXPECT_EQ(format.m_TextureFormat, 0) << kind;
                    EXPECT_EQ(format.m_ColorDownscale, 7) << kind;  // downscale unchanged
                }
                EXPECT_EQ(format.m_MaxSize, 1024) << kind;
                EXPECT_EQ(format.m_FrameSize, 1) << kind;
                EXPECT_FALSE(format.m_Dithering) << kind;
                EXPECT_FALSE(format.m_SquareOnly) << kind;
            }
        }
    }
    {
        SCOPED_TRACE("Android");
        Tree tree;
        auto set = NewSet(tree, EPlatform::Android);
        set->m_AtlasFormats[2].m_ReservedValue = 9;
        set->SetDefaults();
        for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind) {
            const SAtlasFormat& format = set->GetAtlasFormat(kind);
            SAtlasFormat expected;
            const bool best = kind == 3;
            expected.m_ContainerFormat = best ? ETextureContainer::PVR : ETextureContainer::PKM;
            expected.m_TextureFormat = best ? ETextureFormat::OGL8888 : ETextureFormat::ETC1;
            expected.m_FrameSize = best ? 1 : 4;
            EXPECT_EQ(format, expected) << kind;
        }
        // PKM/ETC1 in the alpha kind makes the downscale fields editable.
        EXPECT_TRUE(set->IsPropertyActive("Optimize For Size (alpha).Color Downscale"));
        EXPECT_TRUE(set->IsPropertyActive("Optimize For Size (alpha).Alpha Downscale"));
    }
}

TEST(ResourceSetEditing, DownscaleFieldsFollowTheAlphaFormat) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    const std::string color = "Optimize For Size (alpha).Color Downscale";
    const std::string alpha = "Optimize For Size (alpha).Alpha Downscale";
    // Initialisation already brought the state in line with DDS/DXT5.
    EXPECT_FALSE(set->IsPropertyActive(color));
    EXPECT_FALSE(set->IsPropertyActive(alpha));

    const char* group = "Optimize For Size (alpha)";
    ASSERT_TRUE(Property(*set, group, "Container Format")->SetInt32(ETextureContainer::PKM));
    EXPECT_FALSE(set->IsPropertyActive(color));
    ASSERT_TRUE(Property(*set, group, "Texture Format")->SetInt32(ETextureFormat::ETC1));
    EXPECT_TRUE(set->IsPropertyActive(color));
    EXPECT_TRUE(set->IsPropertyActive(alpha));
    ASSERT_TRUE(Property(*set, group, "Container Format")->SetInt32(ETextureContainer::DDS));
    EXPECT_FALSE(set->IsPropertyActive(color));
    EXPECT_FALSE(set->IsPropertyActive(alpha));
    // JPG/JPG also uses them; the other kinds never change them.
    ASSERT_TRUE(Property(*set, group, "Container Format")->SetInt32(ETextureContainer::JPG));
    ASSERT_TRUE(Property(*set, group, "Texture Format")->SetInt32(ETextureFormat::JPG));
    EXPECT_TRUE(set->IsPropertyActive(alpha));
    EXPECT_TRUE(set->IsPropertyActive("Optimize For Size (alpha).Texture quality"));
    ASSERT_TRUE(Property(*set, "Compressed", "Container Format")->SetInt32(ETextureContainer::PVR));
    EXPECT_TRUE(set->IsPropertyActive(alpha));
    EXPECT_FALSE(set->IsPropertyActive("Compressed.Texture quality"));
}

TEST(ResourceSetEditing, TextureQualityOutOfRangeFallsBackTo95) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    struct Case {
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {{0, 95}, {100, 100}, {1, 1}, {101, 95}, {-5, 95}, {42, 42}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Property(*set, "Best Quality", "Texture quality")->SetInt32(c.value));
        EXPECT_EQ(set->GetAtlasFormat(3).m_TextureQuality, c.expected) << c.value;
    }
    // An edit of any kind's quality mends every kind.
    set->m_AtlasFormats[1].m_TextureQuality = 0;
    ASSERT_TRUE(Property(*set, "Compressed", "Texture quality")->SetInt32(70));
    EXPECT_EQ(set->GetAtlasFormat(1).m_TextureQuality, 95);
    EXPECT_EQ(set->GetAtlasFormat(0).m_TextureQuality, 70);
}

TEST(ResourceSetEditing, ItemSlotScale) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    EXPECT_FLOAT_EQ(set->GetMaxZoomFactor(ESceneType::kCount), 1.0f);
    EXPECT_FLOAT_EQ(set->GetMaxZoomFactor(-1), 1.0f);
    set->m_SceneZoom[ESceneType::Items].m_MaxZoomFactor = 3.0f;
    EXPECT_FLOAT_EQ(set->GetMaxZoomFactor(ESceneType::Items), 3.0f);
    ASSERT_TRUE(set->m_ItemSlotScaleDefault);
    ASSERT_TRUE(Property(*set, "Items", "Item Slot Scale")->SetFloat(0.5f));
    EXPECT_FALSE(set->m_ItemSlotScaleDefault);
    EXPECT_FLOAT_EQ(set->GetItemSlotScale(), 0.5f);
}

TEST(ResourceSetFile, OlderFileTakesTheItemSlotScaleFromTheItemsDpiFactor) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "sets.morlmap";
    {
        Tree tree;
        auto set = NewSet(tree, EPlatform::Windows);
        set->m_SceneZoom[ESceneType::Items].m_TexturesDpiFactor = 0.8f;
        set->m_SceneZoom[ESceneType::Zoom].m_MaxZoomFactor = 1.5f;
        set->m_AtlasFormats[4].m_ContainerFormat = ETextureContainer::PKM;
        set->m_AtlasFormats[4].m_TextureFormat = ETextureFormat::ETC1;
        ASSERT_TRUE(set->m_ItemSlotScaleDefault);  // as a file without the scale
        ASSERT_TRUE(tree->Save(path, ""));
    }
    // The saved file does not state the item slot scale (it is at its default).
    const std::string text = ZarnelTest::ReadFileBytes(path);
    EXPECT_EQ(text.find("Item Slot Scale\""), std::string::npos);

    Tree loaded;
    ASSERT_TRUE(loaded->Load(path, true));
    auto group = loaded->GetRoot()->FindChild("group");
    ASSERT_TRUE(group);
    auto set = As<CBuildSettings_ResourcesSet>(group->FindChild("set"));
    ASSERT_TRUE(set);
    EXPECT_FLOAT_EQ(set->GetItemSlotScale(), 0.8f);
    EXPECT_FALSE(set->m_ItemSlotScaleDefault);
    EXPECT_FLOAT_EQ(set->GetMaxZoomFactor(ESceneType::Zoom), 1.5f);
    EXPECT_TRUE(set->IsPropertyActive("Optimize For Size (alpha).Alpha Downscale"));
}

TEST(ResourceSetEditing, PresetEditsFillTheCategoryAndSettingEditsDropIt) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    set->SetDefaults();
    const SAudioSettings sound = set->GetAudioSettings(ESoundCategory::Sound);
    const int32_t soundPreset = set->GetPreset(ESoundCategory::Sound);

    const int32_t android = CBuildSettings_Sounds::GetPresetIndex("Android Music - Medium Quality");
    ASSERT_EQ(android, 8);
    ASSERT_TRUE(Property(*set, "Music", "Preset")->SetInt32(android));
    EXPECT_EQ(set->GetPreset(ESoundCategory::Music), android);
    EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Music),
              Audio(ESoundContainer::OGG, ESoundCodec::Vorbis, true, EBitrate::k96));

    ASSERT_TRUE(Property(*set, "Music", "Bit rate")->SetInt32(EBitrate::k128));
    EXPECT_EQ(set->GetPreset(ESoundCategory::Music), -1);
    EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Music).m_Bitrate, EBitrate::k128);
    EXPECT_TRUE(set->GetAudioSettings(ESoundCategory::Music).m_Mono);
    EXPECT_EQ(set->GetPreset(ESoundCategory::Sound), soundPreset);
    EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Sound), sound);

    // Choosing "no preset" applies nothing.
    ASSERT_TRUE(Property(*set, "Sound", "Preset")->SetInt32(-1));
    EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Sound), sound);

    // Fields of other classes never touch a preset.
    ASSERT_TRUE(Property(*set, "VoiceOver", "Preset")->SetInt32(2));
    ASSERT_TRUE(Property(*set, "", "Dafault GenSize Factor")->SetFloat(1.25f));
    ASSERT_TRUE(Property(*set, "Target format", "Codec")->SetInt32(EVideoCodec::H264));
    EXPECT_EQ(set->GetPreset(ESoundCategory::VoiceOver), 2);
}

TEST(ResourceSetEditing, PresetByUnknownNameFallsBackToTheGenericRecord) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    set->SetPreset(ESoundCategory::Music, "PC Music - High Quality");
    ASSERT_EQ(set->GetAudioSettings(ESoundCategory::Music).m_ContainerType, ESoundContainer::OGG);
    set->SetPreset(ESoundCategory::Music, "pc music - high quality");
    EXPECT_EQ(set->GetPreset(ESoundCategory::Music), -1);
    EXPECT_EQ(set->GetAudioSettings(ESoundCategory::Music), SAudioSettings());

    for (const int32_t index : {-1, 9, 1000})
        EXPECT_EQ(CBuildSettings_Sounds::GetPresetSettings(index), SAudioSettings());
    EXPECT_EQ(CBuildSettings_Sounds::GetPresets().size(), 9u);
    EXPECT_EQ(CBuildSettings_Sounds::GetPresetIndex("Metro Sound - ima"), 5);
    EXPECT_EQ(CBuildSettings_Sounds::GetPresetIndex("Metro Sound"), -1);
}

TEST(ResourceSetTexts, TextFilesEndWithTheMiddlewareCredits) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    std::vector<std::string> files{"stale"};
    set->GetTextFiles(files);
    EXPECT_EQ(files, std::vector<std::string>{"text_CreditsMiddleware.xml"});
    set->m_TextFiles = {"text.xml"};
    set->GetTextFiles(files);
    EXPECT_EQ(files, (std::vector<std::string>{"text.xml", "text_CreditsMiddleware.xml"}));
}

TEST(ResourceSetEditing, CopyButtonCopiesTheWholeMovieRecord) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    set->m_Video.m_Container = EVideoContainer::MP4;
    set->m_Video.m_ScaleFromOriginal = 0.25f;
    set->m_Video.m_Reserved[0] = 11;
    set->m_Video.m_Reserved[3] = 44;
    set->m_Video.m_ReservedFlag = false;
    const SVideoSettings first = set->GetVideoSettings();
    ASSERT_NE(set->GetFullscreenVideoSettings(), first);

    ClassTypeInfoPtr type = set->GetClassTypeInfo();
    FieldPtr button = type->FindField("Fullscreen Video Target format.Copy settings from Target format");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->HasFlags(0x80000));
    set->OnPropertyChange(button);
    EXPECT_EQ(set->GetFullscreenVideoSettings(), first);
    EXPECT_EQ(set->GetVideoSettings(), first);
    EXPECT_EQ(set->GetFullscreenVideoSettings().m_Reserved[3], 44);
}

// Font definitions in a real game folder, read and written through the
// engine's file system.
class FontScript : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_Folder / "Game");
        SDataServicesSetup setup;
        m_Base = m_Folder / "engine";
        setup.optionBaseName = m_Base.c_str();
        // Loose files only: the test game has no packages.
        setup.overrides = {{"FileSystem.RootPaths", m_Folder / "Game"}, {"FileSystem.NoPacks", "1"}};
        ASSERT_TRUE(InitializeDataServices(setup));
    }
    void TearDown() override { FinalizeDataServices(); }

    std::string FontsPath() const { return m_Folder / "Game/fonts.morlfont"; }
    void WriteFonts(const std::string& text) {
        ZarnelTest::WriteFileBytes(FontsPath(), text);
        GetFileSystem()->Rescan(nullptr);
    }
    std::string ReadFonts() const { return ZarnelTest::ReadFileBytes(FontsPath()); }

    ZarnelTest::TempFolder m_Folder;
    std::string m_Base;
};

TEST_F(FontScript, ButtonRemovesOnlyRedundantGensizes) {
    WriteFonts(
        "<fontscript>\n"
        "<font name=\"a\" size=\"20\" gensize=\"20\"/>\n"
        "<font name=\"b\" size=\"20\" gensize=\"24\"/>\n"
        "<font name=\"c\" size=\"20\"/>\n"
        "<FONT name=\"d\" gensize=\"12\"/>\n"
        "<other gensize=\"20\" size=\"20\"/>\n"
        "<Language name=\"de\"><font name=\"e\" size=\"16\" gensize=\"16\"/><font name=\"f\" size=\"16\" "
        "gensize=\"17\"/></Language>\n"
        "</fontscript>\n");
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    set->SetDefaults();
    ASSERT_EQ(set->m_FontsDefinitionsFile, "fonts.morlfont");

    std::vector<std::shared_ptr<IXMLNode>> fonts;
    ASSERT_TRUE(set->LoadFontScript(fonts));
    ASSERT_EQ(fonts.size(), 6u);
    EXPECT_EQ(std::string(fonts[4]->GetAttribute("name")), "e");

    zk::TestSupport::LogCapture log;
    FieldPtr button = set->GetClassTypeInfo()->FindField("Clear redundant gensizes");
    ASSERT_TRUE(button);
    set->OnPropertyChange(button);
    EXPECT_TRUE(log.Has('m', "Clearing Redundant gensizes!"));
    EXPECT_TRUE(log.Has('m', "Clearing Redundant gensizes: DONE!"));
    // Without a display the message box is written to the log.
    EXPECT_TRUE(log.Has('e', "[Success!] Removed 3 redundant gensizes!"));

    fonts.clear();
    std::shared_ptr<IXMLNode> root = set->LoadFontScript(fonts);
    ASSERT_TRUE(root);
    ASSERT_EQ(fonts.size(), 6u);
    const std::pair<const char*, bool> kept[] = {{"a", false}, {"b", true},  {"c", false},
                                                 {"d", false}, {"e", false}, {"f", true}};
    for (size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ(std::string(fonts[i]->GetAttribute("name")), kept[i].first);
        EXPECT_EQ(fonts[i]->HasAttribute("gensize"), kept[i].second) << kept[i].first;
    }
    // Elements that are no fonts are left alone.
    EXPECT_NE(ReadFonts().find("<other"), std::string::npos);

    // With another default factor the remaining ones are compared against it.
    set->m_GenSizeFactor = 1.2f;
    EXPECT_EQ(set->ClearRedundantGensizes(), 1);  // "b": 20 * 1.2 = 24
}

TEST_F(FontScript, UnreadableScriptsAreReportedAndLeftAlone) {
    Tree tree;
    auto set = NewSet(tree, EPlatform::Windows);
    set->SetDefaults();
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(set->ClearRedundantGensizes(), -1);
        EXPECT_TRUE(log.Has('e', "Error occured while loading file: fonts.morlfont!"));
    }
    const std::string other = "<fonts><font size=\"20\" gensize=\"20\"/></fonts>";
    WriteFonts(other);
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(set->ClearRedundantGensizes(), -1);
        EXPECT_TRUE(log.Has('e', "Error occured while loading file: fonts.morlfont!"));
        EXPECT_EQ(ReadFonts(), other);
    }
    // Saving to a name the file system does not know.
    std::shared_ptr<IXMLNode> root;
    std::vector<std::shared_ptr<IXMLNode>> fonts;
    WriteFonts("<fontscript/>");
    root = set->LoadFontScript(fonts);
    ASSERT_TRUE(root);
    set->m_FontsDefinitionsFile = "missing.morlfont";
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(set->SaveFontScript(root));
    EXPECT_TRUE(log.Has('e', "File not found: missing.morlfont!"));
}

}  // namespace
}  // namespace bstest
