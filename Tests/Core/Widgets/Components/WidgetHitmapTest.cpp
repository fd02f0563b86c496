// The widget hitmap component on real image files in a temporary game folder
// read through the engine's file system: a PNG written by stb_image_write
// and a hand-made DDS, named in mixed case; the mask written next to the
// image as a one-bit BMP, read back and compared with the mask built in
// memory; the widget's "Hitmap file"; refused names, climbing and absolute
// paths, an output the file layer cannot write, and changes that generate
// nothing.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ImageLoaders/dds.h"
#include "Core/Source/ImageLoaders/png.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Components/WidgetHitmapComponent.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zk {

// A widget whose picture is named by a "Texture" field, as some widget
// kinds name it; the component falls back to it.
class CHlTextureWidget : public CWidget {
    ZK_RTTI_CLASS(CHlTextureWidget)

public:
    CHlTextureWidget() noexcept = default;
    std::string m_Texture;  // "Texture"
};

ZK_RTTI_IMPLEMENT(CHlTextureWidget, CWidget, 0)

bool CHlTextureWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHlTextureWidget> fields(type);
    fields.Field("Texture", &CHlTextureWidget::m_Texture, kFieldResourceName);
    return true;
}

}  // namespace zk

namespace {

using zk::CHitmapImage;
using zk::CWidgetHitmapComponent;
using zk::TestSupport::LogCapture;

constexpr int kHlWidth = 12;
constexpr int kHlHeight = 8;

// The path as the refusal's warning names it: upper-cased.
std::string HlUpper(std::string path) {
    for (char& c : path) c = char(std::toupper(static_cast<unsigned char>(c)));
    return path;
}

// The alpha of each pixel: an opaque block with a soft edge and a few
// single pixels, so that thresholds, blocks and growth all show.
std::vector<uint8_t> HlAlpha() {
    std::vector<uint8_t> alpha(size_t(kHlWidth) * kHlHeight, 0);
    for (int y = 0; y < kHlHeight; ++y)
        for (int x = 0; x < kHlWidth; ++x) {
            uint8_t& a = alpha[size_t(y) * kHlWidth + size_t(x)];
            if (x >= 2 && x < 7 && y >= 1 && y < 6) a = 255;
            if (x == 7 && y >= 1 && y < 6) a = 140;
            if (x == 8 && y >= 1 && y < 6) a = 100;
            if (x == 10 && y == 6) a = 200;
            if (x == 0 && y == 7) a = 128;
            if (x == 11 && y == 0) a = 127;
        }
    return alpha;
}

// The precise mask at factor 1 worked out by hand: set where alpha >= 128.
std::vector<uint8_t> HlPreciseMask(const std::vector<uint8_t>& alpha) {
    std::vector<uint8_t> mask(alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) mask[i] = alpha[i] >= 128 ? 1 : 0;
    return mask;
}

std::vector<uint8_t> HlPng(const std::vector<uint8_t>& alpha) {
    std::vector<uint8_t> rgba(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        rgba[i * 4] = uint8_t(i * 17);
        rgba[i * 4 + 1] = uint8_t(255 - i);
        rgba[i * 4 + 2] = uint8_t(i * 3);
        rgba[i * 4 + 3] = alpha[i];
    }
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(stbi_write_png_to_func(&ZarnelTest::AppendEncodedBytes, &bytes, kHlWidth, kHlHeight, 4, rgba.data(),
                                       kHlWidth * 4));
    return bytes;
}

void HlPut32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// An uncompressed A8R8G8B8 DDS: the magic, the 124-byte header and the rows
// as B, G, R, A bytes.
std::vector<uint8_t> HlDds(const std::vector<uint8_t>& alpha) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 'D', bytes[1] = 'D', bytes[2] = 'S', bytes[3] = ' ';
    HlPut32(bytes, 4, 124);
    HlPut32(bytes, 8, 0x100F);  // caps, height, width, pitch, pixel format
    HlPut32(bytes, 12, kHlHeight);
    HlPut32(bytes, 16, kHlWidth);
    HlPut32(bytes, 20, kHlWidth * 4);
    HlPut32(bytes, 76, 32);
    HlPut32(bytes, 80, 0x41);  // RGB with alpha
    HlPut32(bytes, 88, 32);
    HlPut32(bytes, 92, 0x00FF0000u);
    HlPut32(bytes, 96, 0x0000FF00u);
    HlPut32(bytes, 100, 0x000000FFu);
    HlPut32(bytes, 104, 0xFF000000u);
    for (size_t i = 0; i < alpha.size(); ++i) {
        bytes.push_back(uint8_t(i * 5));
        bytes.push_back(uint8_t(i * 7));
        bytes.push_back(uint8_t(i * 11));
        bytes.push_back(alpha[i]);
    }
    return bytes;
}

// The mask's pixels, one byte each (0 or 1), rows top down.
std::vector<uint8_t> HlPixels(const CHitmapImage& mask) {
    std::vector<uint8_t> pixels;
    const size_t stride = mask.GetStride();
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
            pixels.push_back(mask.GetBits()[size_t(y) * stride + size_t(x) / 8] >> (7 - x % 8) & 1);
    return pixels;
}

std::shared_ptr<zk::IStreamReader> HlReader(const std::string& path) {
    return zk::StreamReader::CreateForFile(path, 0, 0, 0);
}

bool HlIsFile(const std::string& path) { return std::filesystem::is_regular_file(path); }

// The files whose name ends in "_hitmap.bmp" below the folder.
std::vector<std::string> HlMasksBelow(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 11 && name.compare(name.size() - 11, 11, "_hitmap.bmp") == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

// The game folder "<outer>/Game" (an outer folder holds it, so that a path
// climbing out has something to find) with Textures/Door.png and
// UI/BTN.dds, the option store and the engine's file system over it (no
// packages), and an editor hierarchy with the panel "Door" and its
// component "Hitmap".
class HlHitmapWorld : public ::testing::Test {
protected:
    HlHitmapWorld() {
        ZarnelTest::WriteFileBytes(outer.Path("Door.png"), HlPng(alpha));
        ZarnelTest::WriteFileBytes(Game("Textures/Door.png"), HlPng(alpha));
        ZarnelTest::WriteFileBytes(Game("UI/BTN.dds"), HlDds(alpha));
        config = std::make_shared<zk::CConfig>(outer.Path("missing-options.ini").c_str());
        config->SetString("FileSystem.RootPaths", outer.Path("Game"));
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, files);
        EXPECT_TRUE(files->Initialize(false, false));
        map = ZarnelTest::MakeHierarchy("HlHitmap", true);
        scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        door = Make<zk::CPanel>("CPanel", "Door", scene);
        component = Make<CWidgetHitmapComponent>("CWidgetHitmapComponent", "Hitmap", door->GetObjectSelf());
    }
    ~HlHitmapWorld() override {
        if (map->IsInitialized()) map->Finalize();
        zk::SetDataServices(nullptr, nullptr);
    }

    template <class T>
    std::shared_ptr<T> Make(const std::string& className, const std::string& name, const zk::HierarchyObjectPtr& in) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject(className, name, in));
        return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
    }
    // A file of the game folder, known to the file system.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game(relative), bytes));
        files->Rescan(nullptr);
    }
    std::string Game(const std::string& relative) const { return outer.Path("Game/" + relative); }
    // The editor's press of the button: the change of its field.
    void Press(zk::CHierarchyObject& object) {
        std::shared_ptr<zk::IProperty> button = object.FindProperty("Generate hitmap", "");
        ASSERT_TRUE(button);
        button->NotifyChanged();
    }
    void Press() { Press(*component); }
    std::string HitmapFile(zk::CHierarchyObject& widget) { return ZarnelTest::FieldText(widget, "Hitmap file"); }
    // The mask the engine builds in memory from the decoded image.
    static std::vector<uint8_t> Expected(const std::shared_ptr<zk::SImageData>& image, int factor, int mode) {
        const CHitmapImage mask(image, factor, mode);
        EXPECT_TRUE(mask.IsLoaded());
        return HlPixels(mask);
    }
    // The written file read back as a mask.
    static std::unique_ptr<CHitmapImage> ReadBack(const std::string& path) {
        std::string error;
        auto mask = std::make_unique<CHitmapImage>(HlReader(path), &error);
        EXPECT_TRUE(mask->IsLoaded()) << path << ": " << error;
        return mask;
    }

    const std::vector<uint8_t> alpha = HlAlpha();
    ZarnelTest::TempFolder outer{"zarnel-hitmap"};
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;
    std::shared_ptr<zk::CHierarchy> map;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CPanel> door;
    std::shared_ptr<CWidgetHitmapComponent> component;
};

TEST_F(HlHitmapWorld, TheDeclarationHasTheFourFieldsInOrder) {
    const zk::ClassTypeInfoPtr type = CWidgetHitmapComponent::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CWidgetComponent::GetStaticTypeInfo());
    struct Row {
        const char* name;
        uint32_t flag;
        const char* description;
    };
    const Row rows[] = {
        {"Generate hitmap", zk::kFieldCommandButton, "When this button is clicked hitmap will be generated."},
        {"Generation mode", zk::kFieldNamedValues,
         "Select the desired hitmap generation mode from the drop-down list."},
        {"Generation quality", zk::kFieldNamedValues,
         "Select the desired hitmap generation quality from the drop-down list."},
        {"Hitmap generation base", zk::kFieldResourceName,
         "An image file name to use as a base for hitmap generation."},
    };
    std::vector<std::string> own;
    for (const zk::FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetName());
    EXPECT_EQ(own, (std::vector<std::string>{"Generate hitmap", "Generation mode", "Generation quality",
                                             "Hitmap generation base"}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<zk::IProperty> property = component->FindProperty(row.name, "");
        ASSERT_TRUE(property);
        EXPECT_TRUE(property->HasFlags(row.flag));
        EXPECT_EQ(property->GetDescription(), row.description);
        EXPECT_EQ(property->GetCategory(), "");
    }
    EXPECT_FALSE(component->FindProperty("Generation mode", "")->HasChoices()) << "no list of choices";
    EXPECT_EQ(component->FindProperty("Hitmap generation base", "")->GetFileFilter(), "");
    EXPECT_EQ(ZarnelTest::FieldText(*component, "Generation mode"), "0");
    EXPECT_EQ(ZarnelTest::FieldText(*component, "Generation quality"), "0");
    EXPECT_EQ(ZarnelTest::FieldText(*component, "Hitmap generation base"), "");
    EXPECT_TRUE(zk::CWidgetComponent::GetStaticTypeInfo()->GetOwnFields().empty());
}

TEST_F(HlHitmapWorld, APngIsTurnedIntoAMaskBesideItAndTheWidgetPointsAtIt) {
    struct Row {
        int mode, quality, factor;
    };
    for (const Row row : {Row{1, 1, 1}, Row{1, 0, 2}, Row{0, 0, 2}, Row{0, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " quality " << row.quality);
        std::filesystem::remove(Game("Textures/door_hitmap.bmp"));
        files->Rescan(nullptr);
        ZarnelTest::SetField(*door, "Hitmap file", "");
        ZarnelTest::EditField(*component, "Generation mode", std::to_string(row.mode));
        ZarnelTest::EditField(*component, "Generation quality", std::to_string(row.quality));
        ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
        LogCapture log;
        Press();
        EXPECT_EQ(log.Messages('w'), std::vector<std::string>{});
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{});
        EXPECT_EQ(HitmapFile(*door), "textures/door_hitmap.bmp");
        EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{Game("Textures/door_hitmap.bmp")})
            << "next to the image, in the folder as the disk spells it";
        std::unique_ptr<CHitmapImage> written = ReadBack(Game("Textures/door_hitmap.bmp"));
        EXPECT_EQ(written->GetWidth(), kHlWidth / row.factor);
        EXPECT_EQ(written->GetHeight(), kHlHeight / row.factor);
        const auto image = PNG::Load(HlReader(Game("Textures/Door.png")));
        ASSERT_TRUE(image);
        EXPECT_EQ(HlPixels(*written), Expected(image, row.factor, row.mode));
        if (row.mode == 1 && row.factor == 1) EXPECT_EQ(HlPixels(*written), HlPreciseMask(alpha));
    }
}

TEST_F(HlHitmapWorld, TheWidgetsTextureNameLeadsToAHandMadeDds) {
    ZarnelTest::EditField(*component, "Generation mode", "1");
    ZarnelTest::EditField(*component, "Generation quality", "1");
    door->SetTextureName("ui/btn.dds");
    LogCapture log;
    Press();
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{});
    EXPECT_EQ(HitmapFile(*door), "ui/btn_hitmap.bmp");
    EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{Game("UI/btn_hitmap.bmp")});
    std::unique_ptr<CHitmapImage> written = ReadBack(Game("UI/btn_hitmap.bmp"));
    EXPECT_EQ(HlPixels(*written), HlPreciseMask(alpha));
    const auto image = zk::DDS::Load(HlReader(Game("UI/BTN.dds")));
    ASSERT_TRUE(image);
    EXPECT_EQ(HlPixels(*written), Expected(image, 1, 1));

    // The base, when set, wins over the texture.
    ZarnelTest::EditField(*component, "Hitmap generation base", "textures/DOOR.png");
    Press();
    EXPECT_EQ(HitmapFile(*door), "textures/door_hitmap.bmp");
    EXPECT_TRUE(HlIsFile(Game("Textures/door_hitmap.bmp")));
}

TEST_F(HlHitmapWorld, TheOwnerIsTheParentOrTheGrandparentAndItsTextureMayBeCalledTexture) {
    auto other = Make<zk::CHlTextureWidget>("CHlTextureWidget", "Other", scene);
    ASSERT_TRUE(other);
    ZarnelTest::SetField(*other, "Texture", "UI/Btn.DDS");
    auto folder = Make<zk::CHierarchyObject>("CHierarchyObject", "Folder", other->GetObjectSelf());
    auto nested = Make<CWidgetHitmapComponent>("CWidgetHitmapComponent", "Nested", folder->GetObjectSelf());
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->GetWidget(), other);
    Press(*nested);
    EXPECT_EQ(HitmapFile(*other), "ui/btn_hitmap.bmp");
    EXPECT_TRUE(HlIsFile(Game("UI/btn_hitmap.bmp")));

    // Without a widget above and without a base nothing happens.
    auto loose = Make<CWidgetHitmapComponent>("CWidgetHitmapComponent", "Loose", map->GetRoot());
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->GetWidget());
    std::filesystem::remove(Game("UI/btn_hitmap.bmp"));
    files->Rescan(nullptr);
    LogCapture log;
    Press(*loose);
    EXPECT_TRUE(log.Empty());
    // With a base it writes the mask and has no widget to tell.
    ZarnelTest::EditField(*loose, "Hitmap generation base", "ui/btn.dds");
    EXPECT_TRUE(loose->GenerateHitmap());
    EXPECT_TRUE(HlIsFile(Game("UI/btn_hitmap.bmp")));
}

TEST_F(HlHitmapWorld, AnExistingMaskIsRewrittenWhereTheFileSystemKeepsIt) {
    Write("Textures/DOOR_HITMAP.BMP", std::vector<uint8_t>{'o', 'l', 'd'});
    ZarnelTest::EditField(*component, "Generation mode", "1");
    ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
    Press();
    EXPECT_EQ(HitmapFile(*door), "textures/door_hitmap.bmp");
    EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{});
    ASSERT_TRUE(HlIsFile(Game("Textures/DOOR_HITMAP.BMP")));
    std::unique_ptr<CHitmapImage> written = ReadBack(Game("Textures/DOOR_HITMAP.BMP"));
    EXPECT_EQ(written->GetWidth(), kHlWidth / 2);
}

TEST_F(HlHitmapWorld, NamesThatAreNoPngOrDdsNameAreRefusedWithTheWarning) {
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    // Files of those names hold pictures the decoders would take: only the
    // name decides. "Door.png.jpg" names a JPEG even though ".png" appears
    // in it; a name needs a character of its own before the extension.
    Write("Textures/Door.png.jpg", HlPng(alpha));
    Write("Textures/Door.pngx", HlPng(alpha));
    Write("UI/Btn.dds.bak", HlDds(alpha));
    Write("Textures/Door.png ", HlPng(alpha));
    Write("Textures/.png", HlPng(alpha));
    for (const char* base : {"door.jpg", "Textures/Door.png.jpg", "Textures/Door.pngx", "Textures/.png",
                             "UI/Btn.dds.bak", "Textures/Door.png "}) {
        SCOPED_TRACE(base);
        ZarnelTest::EditField(*component, "Hitmap generation base", base);
        LogCapture log;
        Press();
        const std::string upper = HlUpper(base);
        EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Hitmap base file not supported: " + upper});
        EXPECT_EQ(HitmapFile(*door), "old.bmp");
    }
    // A name of the right kind that the file system does not know.
    ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Window.png");
    LogCapture log;
    Press();
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Hitmap base file not supported: TEXTURES/WINDOW.PNG"});
    EXPECT_EQ(HitmapFile(*door), "old.bmp");
    EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{});
}

TEST_F(HlHitmapWorld, PathsThatClimbOutOrAreAbsoluteAreRefusedByTheFileLayer) {
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    const std::string absolute = Game("Textures/Door.png");
    for (const std::string& base :
         {std::string("../Door.png"), std::string("Textures/../../Door.png"), std::string("..\\Door.png"), absolute,
          std::string("C:\\Game\\Textures\\Door.png")}) {
        SCOPED_TRACE(base);
        ZarnelTest::EditField(*component, "Hitmap generation base", base);
        LogCapture log;
        Press();
        const std::string upper = HlUpper(base);
        EXPECT_TRUE(log.Contains("Refused to open \"" + upper + "\"")) << "the file layer's refusal";
        EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Hitmap base file not supported: " + upper});
        EXPECT_EQ(HitmapFile(*door), "old.bmp");
        EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{});
    }
}

TEST_F(HlHitmapWorld, AnOutputTheFileLayerCannotWriteWarnsAndChangesNothing) {
    // A link at the mask's name: the file layer writes through no links.
    ZarnelTest::WriteFileBytes(outer.Path("victim.bmp"), std::string("victim"));
    ASSERT_EQ(symlink(outer.Path("victim.bmp").c_str(), Game("Textures/door_hitmap.bmp").c_str()), 0);
    files->Rescan(nullptr);
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
    LogCapture log;
    Press();
    EXPECT_EQ(log.Messages('w'),
              std::vector<std::string>{"Hitmap file could not be written: textures/door_hitmap.bmp"});
    EXPECT_EQ(HitmapFile(*door), "old.bmp");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(outer.Path("victim.bmp")), "victim");
    EXPECT_TRUE(std::filesystem::is_symlink(Game("Textures/door_hitmap.bmp")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Game("Textures")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Door.png", "door_hitmap.bmp"})) << "no temporary file left";
}

TEST_F(HlHitmapWorld, AModeWithoutAMaskWritesNothingAndSaysNothing) {
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
    for (const char* mode : {"2", "-1"}) {
        SCOPED_TRACE(mode);
        ZarnelTest::EditField(*component, "Generation mode", mode);
        LogCapture log;
        Press();
        EXPECT_TRUE(log.Empty());
        EXPECT_EQ(HitmapFile(*door), "old.bmp");
        EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{});
    }
}

TEST_F(HlHitmapWorld, OnlyTheButtonGenerates) {
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    LogCapture log;
    // Through the editor's properties and as a loaded file sets them.
    ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
    ZarnelTest::EditField(*component, "Generation mode", "1");
    ZarnelTest::EditField(*component, "Generation quality", "1");
    ZarnelTest::SetField(*component, "Hitmap generation base", "UI/BTN.dds");
    component->OnPropertyChange(nullptr);
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(HitmapFile(*door), "old.bmp");
    EXPECT_EQ(HlMasksBelow(outer.Root()), std::vector<std::string>{});
    Press();
    EXPECT_EQ(HitmapFile(*door), "ui/btn_hitmap.bmp");
}

TEST_F(HlHitmapWorld, AnEmptyBaseWithoutATextureDoesNothing) {
    ZarnelTest::SetField(*door, "Hitmap file", "old.bmp");
    LogCapture log;
    Press();
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(HitmapFile(*door), "old.bmp");
    EXPECT_EQ(component->GetBaseImageName(), "");
}

}  // namespace
