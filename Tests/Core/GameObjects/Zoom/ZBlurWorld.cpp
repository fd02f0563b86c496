#include "Tests/Core/GameObjects/Zoom/ZBlurWorld.h"
#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/GameDeviceWindow.h"
#include "Tests/Support/StbReference.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

namespace zblurtest {

namespace {

constexpr const char* kZBlurChecker = "checker.png";
constexpr const char* kZBlurRed = "red.png";
constexpr const char* kZBlurBlue = "blue.png";

// Black and white cells of kZBlurCell pixels over the whole screen.
std::vector<uint8_t> CheckerPng() {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(kZBlurScreenWidth) * kZBlurScreenHeight * 4);
    for (int y = 0; y < kZBlurScreenHeight; ++y)
        for (int x = 0; x < kZBlurScreenWidth; ++x) {
            const uint8_t level = ((x / kZBlurCell + y / kZBlurCell) % 2) ? 255 : 0;
            rgba.insert(rgba.end(), {level, level, level, 255});
        }
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, kZBlurScreenWidth, kZBlurScreenHeight, 4, rgba.data(),
                           kZBlurScreenWidth * 4);
    return png;
}

const zk::vec2 kZBlurScreen{float(kZBlurScreenWidth), float(kZBlurScreenHeight)};

// A content under the cache node, shown in the "Zoom" template, with one
// picture that fills it.
void ZBlurContent(projecttest::FileBuilder& file, const std::string& name, const zoomtest::HandZoomScene& zooms,
                  const zk::vec2& size, const std::string& picture) {
    auto content =
        zoomtest::AddZoomContent(file, name, zooms.cache->GetObjectSelf(), {0.0f, 0.0f}, size, zooms.descriptor);
    ASSERT_TRUE(content) << name;
    auto image =
        projecttest::AddPlaced<zk::CPanel>(file, name + "Picture", content->GetObjectSelf(), {0.0f, 0.0f}, size);
    ASSERT_TRUE(image) << name;
    image->SetTextureName(picture);
    image->SetAlphaMode(zk::kAlphaOpaque);
}

void LayOutZooms(projecttest::FileBuilder& file, const std::shared_ptr<zk::CBaseScene2D>& zooms, bool blur) {
    zoomtest::HandZoomSceneLayout layout;
    layout.screen = kZBlurScreen;
    layout.frameSize = kZBlurScreen;
    layout.backgroundSize = kZBlurScreen;
    layout.rootPosition = {212.0f, 184.0f};
    const zoomtest::HandZoomScene made = zoomtest::AddHandZoomScene(file, zooms->GetObjectSelf(), layout);
    ASSERT_TRUE(made.descriptor);
    made.background->SetAlphaMode(zk::kAlphaOpaque);
    ZBlurContent(file, "Drawer", made, {300.0f, 200.0f}, kZBlurRed);
    ZBlurContent(file, "Box", made, {200.0f, 150.0f}, kZBlurBlue);
    zk::CZoomScene& scene = *made.scene;
    scene.m_UseBlurEffect = blur;
    scene.m_TextureX = kZBlurTextureX;
    scene.m_TextureY = kZBlurTextureY;
    scene.m_ZoomsScene2D = zooms;
    // Laid out in the node layout already: nothing to convert at load.
    scene.m_ZoomSceneMigratedFlag = true;
}

void LayOutBlurred(projecttest::MapGameLayout& layout, bool blur) {
    // The design screen of 1024 x 768: the scenes map onto it one to one.
    layout.file.project->m_NativeResolution = 0;
    layout.Location("Blurred", "blurred.morlmap");
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kZBlurChecker, CheckerPng());
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kZBlurRed, ZarnelTest::SolidPng(16, 16, 0xFF0000FFu));
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kZBlurBlue, ZarnelTest::SolidPng(16, 16, 0xFFFF0000u));
    projecttest::FileBuilder file;
    auto location = projecttest::AddShownScene(file, "Location");
    auto zooms = projecttest::AddShownScene(file, "Zooms");
    auto top = projecttest::AddShownScene(file, zk::CZoomScene::kTopSceneName);
    ASSERT_TRUE(location && zooms && top);
    auto checker =
        projecttest::AddPlaced<zk::CPanel>(file, "Checker", location->GetObjectSelf(), {0.0f, 0.0f}, kZBlurScreen);
    ASSERT_TRUE(checker);
    checker->SetTextureName(kZBlurChecker);
    checker->SetAlphaMode(zk::kAlphaOpaque);
    LayOutZooms(file, zooms, blur);
    file.Save(layout.folder, "blurred.morlmap");
    layout.Location("Elsewhere", "elsewhere.morlmap");
    projecttest::FileBuilder elsewhere;
    ASSERT_TRUE(projecttest::AddShownScene(elsewhere, "ElsewhereScene"));
    elsewhere.Save(layout.folder, "elsewhere.morlmap");
}

}  // namespace

ZBlurGame::ZBlurGame(ZBlurOptions options)
    : MapGame([options](projecttest::MapGameLayout& layout) { LayOutBlurred(layout, options.blur); }) {
    if (!project) {
        entered = ::testing::AssertionFailure() << "no project";
        return;
    }
    entered = ZarnelTest::UseGameRenderer(options.device, m_Device, "zoom blur", kZBlurScreenWidth, kZBlurScreenHeight,
                                          world.fileSystem,
                                          [this](int width, int height) { return UseFileRenderer(width, height); });
    if (!entered) return;
    entered = Enter("Blurred");
}

ZBlurGame::~ZBlurGame() {
    // The project's drawables go before the renderer that made them.
    Close();
    m_Device.reset();
}

std::shared_ptr<zk::CZoomScene> ZBlurGame::Scene() const { return In<zk::CZoomScene>("ZoomScene"); }

std::shared_ptr<zk::CZoomContent> ZBlurGame::Content(const std::string& name) const {
    return In<zk::CZoomContent>(name);
}

std::shared_ptr<zk::CBaseScene2D> ZBlurGame::SceneNamed(const std::string& name) const {
    return In<zk::CBaseScene2D>(name);
}

void ZBlurGame::OpenZoom(const std::string& content) {
    std::shared_ptr<zk::CZoomContent> shown = Content(content);
    ASSERT_TRUE(shown) << content;
    shown->Show(nullptr);
    Frames(1);
}

void ZBlurGame::CloseZoom(const std::string& content) {
    std::shared_ptr<zk::CZoomContent> hidden = Content(content);
    ASSERT_TRUE(hidden) << content;
    hidden->Hide();
    Frames(1);
}

std::shared_ptr<zk::CZoomBackground> ZBlurGame::Background(size_t level) const {
    std::shared_ptr<zk::CZoomScene> scene = Scene();
    if (!scene || level >= scene->GetZoomBackgrounds().size()) return nullptr;
    return scene->GetZoomBackgrounds()[level];
}

std::shared_ptr<zk::CRenderController> ZBlurGame::Controller() const {
    std::shared_ptr<zk::CHierarchy> map = Current();
    return map ? map->GetRenderController() : nullptr;
}

std::vector<zk::CRenderController::SequencePtr> ZBlurGame::BlurSequences() const {
    std::vector<zk::CRenderController::SequencePtr> named;
    if (std::shared_ptr<zk::CRenderController> controller = Controller())
        for (const zk::CRenderController::SequencePtr& sequence : controller->GetSequences())
            if (sequence->GetName() == kZBlurSequence) named.push_back(sequence);
    return named;
}

std::vector<uint32_t> ZBlurGame::Pixels() { return ZarnelTest::GameFrame(m_Device, Current()); }

ZBlurSequenceParts SplitBlurSequences(const std::vector<zk::CRenderController::SequencePtr>& sequences) {
    using namespace zk::RenderController;
    ZBlurSequenceParts parts;
    for (const zk::CRenderController::SequencePtr& sequence : sequences) {
        const auto& elements = sequence->GetElements();
        if (elements.size() == 3) {
            parts.blur = sequence;
            parts.blurGroup = std::dynamic_pointer_cast<CRenderGroup>(elements[0]);
            parts.across = std::dynamic_pointer_cast<CRenderBlurEffect>(elements[1]);
            parts.down = std::dynamic_pointer_cast<CRenderBlurEffect>(elements[2]);
        } else if (elements.size() == 1) {
            parts.compose = sequence;
            parts.composeGroup = std::dynamic_pointer_cast<CRenderGroup>(elements[0]);
        }
    }
    return parts;
}

double GreyVariance(const std::vector<uint32_t>& pixels, int frameWidth, int left, int top, int width, int height) {
    double sum = 0.0, squares = 0.0;
    const double count = double(width) * double(height);
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const uint32_t pixel = pixels[size_t(y) * size_t(frameWidth) + size_t(x)];
            const double grey = ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3.0;
            sum += grey;
            squares += grey * grey;
        }
    const double mean = sum / count;
    return squares / count - mean * mean;
}

}  // namespace zblurtest
