// Pixels the image drawables leave in the window when the front end draws
// them through the device back end (real OpenGL in a hidden window): the
// alpha modes over a known background, tiling, the alpha companion, the blur
// of a white dot, the seams of a wide image, and compressed textures decoded
// on their way to the device.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"
#include "Tests/NewRenderer/DirectX9/D3D9TextureWriters.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace d3d9test {

using zk::TestSupport::LogCapture;

namespace {

constexpr int kSide = 64;

struct Rgb8 {
    int r, g, b;
};

Rgb8 Channels(uint32_t argb) { return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}; }

// Rasterisation and 8-bit blending round: two steps either way.
::testing::AssertionResult Near(Rgb8 expected, uint32_t actual, int tolerance = 2) {
    const Rgb8 got = Channels(actual);
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << "), got (" << got.r << ", " << got.g << ", " << got.b << ")";
}

// RGBA pictures written with stb: a function of the pixel position.
template <typename Fill>
Bytes Png(int width, int height, Fill fill) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) fill(x, y, &rgba[(size_t(y) * width + x) * 4]);
    Bytes png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

Bytes Jpeg(int width, int height, uint8_t (*value)(int x, int channel)) {
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) rgb[(size_t(y) * width + x) * 3 + c] = value(x, c);
    Bytes jpeg;
    stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &jpeg, width, height, 3, rgb.data(), 100);
    return jpeg;
}

void Put(uint8_t* texel, int r, int g, int b, int a) {
    texel[0] = uint8_t(r), texel[1] = uint8_t(g), texel[2] = uint8_t(b), texel[3] = uint8_t(a);
}

class WindowHost : public zk::IHost {
public:
    explicit WindowHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return kSide; }
    int GetClientHeight() override { return kSide; }

private:
    SDL_Window* m_Window;
};

// Atlas entries of the wide picture, answered as the atlas manager answers.
class WideAtlas : public zk::IGfxAtlasSource {
public:
    struct Entry {
        float uv[4];
        uint32_t width;
    };
    std::map<std::string, Entry> entries;
    bool GetTextureInfo(const std::string& name, std::string& atlasName, float uv[4], bool& rotated,
                        uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& width, uint32_t& height) override {
        auto found = entries.find(name);
        if (found == entries.end()) return false;
        atlasName = "wideatlas.png";
        std::copy(found->second.uv, found->second.uv + 4, uv);
        rotated = false;
        pixelWidth = width = found->second.width;
        pixelHeight = height = 8;
        return true;
    }
};

// The wide picture: 60 x 8 pixels whose red grows by 4 a column. Its parts
// (left 24, centre 24, right 16 pixels wide, 2 pixels shared at each seam)
// lie in rows of 8 in a 64 x 24 atlas.
constexpr int kWideWidth = 60;
int WideRed(int x) { return 4 * x + 2; }

}  // namespace

class D3D9DrawablePixels : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFiles();
        window = SDL_CreateWindow("pixels", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        host = std::make_unique<WindowHost>(window);
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        fileSystem = std::make_shared<zk::CFileSystem>(config);
        ASSERT_TRUE(fileSystem->Initialize(false, false));
        atlas = std::make_shared<WideAtlas>();
        atlas->entries["wide_left"] = {{0, 0, 24 / 64.0f, 1 / 3.0f}, 24};
        atlas->entries["wide_center"] = {{0, 1 / 3.0f, 24 / 64.0f, 2 / 3.0f}, 24};
        atlas->entries["wide_right"] = {{0, 2 / 3.0f, 16 / 64.0f, 1}, 16};
        zk::SRendererSetup setup;
        setup.host = host.get();
        setup.type = zk::kRendererDirectX9;
        std::weak_ptr<zk::CFileSystem> files = fileSystem;
        setup.files = std::make_shared<zk::CRendererFileSource>(
            [files] { return std::shared_ptr<zk::IFileSystem>(files.lock()); });
        setup.atlas = atlas;
        renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
        ASSERT_TRUE(renderer);
        ASSERT_EQ(zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), zk::kBackEndDevice);
    }

    void TearDown() override {
        if (renderer) renderer->Finalize();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }

    void WriteFiles() {
        // Colour (200, 100, 50) at alpha 128.
        folder.Write("half.png", Png(8, 8, [](int, int, uint8_t* t) { Put(t, 200, 100, 50, 128); }));
        // Opaque on the left half, fully transparent on the right.
        folder.Write("shape.png", Png(8, 8, [](int x, int, uint8_t* t) { Put(t, 200, 100, 50, x < 4 ? 255 : 0); }));
        // Red on the left half, blue on the right.
        folder.Write("halves.png", Png(8, 8, [](int x, int, uint8_t* t) {
                         x < 4 ? Put(t, 255, 0, 0, 255) : Put(t, 0, 0, 255, 255);
                     }));
        // A JPEG picture and its alpha companion: opaque left, clear right.
        folder.Write("photo.jpg", Jpeg(32, 32, [](int, int c) { return uint8_t(c == 0 ? 200 : c == 1 ? 100 : 50); }));
        folder.Write("photo_alpha.jpg", Jpeg(32, 32, [](int x, int) { return uint8_t(x < 16 ? 255 : 0); }));
        // One white pixel on black.
        folder.Write("dot.png", Png(16, 16, [](int x, int y, uint8_t* t) {
                         const int v = x == 8 && y == 8 ? 255 : 0;
                         Put(t, v, v, v, 255);
                     }));
        folder.Write("wideatlas.png", Png(64, 24, [](int x, int y, uint8_t* t) {
                         const int band = y / 8;
                         const int start = band == 0 ? 0 : band == 1 ? 22 : 44;
                         const int width = band == 2 ? 16 : 24;
                         if (x < width)
                             Put(t, WideRed(start + x), 100, 30, 255);
                         else
                             Put(t, 0, 0, 0, 255);
                     }));
    }

    // Draws the objects over a background of that colour in one frame of the
    // front end and answers the window's pixels (rows top first).
    std::vector<uint32_t> Draw(const std::vector<std::shared_ptr<zk::CGfxObject>>& objects,
                               const zk::color& background) {
        auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(renderer->CreateScene2D());
        EXPECT_TRUE(scene);
        if (!scene) return {};
        for (const auto& object : objects) {
            object->LoadResources();
            scene->AddObject(object);
        }
        auto viewport = std::make_shared<zk::CGfxViewport>();
        viewport->SetClearColor(background);
        zk::SRenderPass pass;
        pass.viewport = viewport;
        pass.scenes.push_back(scene);
        renderer->ClearRenderPasses();
        EXPECT_TRUE(renderer->AddRenderPass(pass));
        EXPECT_TRUE(renderer->Render());
        std::vector<uint32_t> pixels(size_t(kSide) * kSide);
        EXPECT_TRUE(zk::CGfxRenderer::GetLowLevelRenderer()->GetRenderWindow()->ReadPixels(pixels.data(),
                                                                                           int32_t(pixels.size() * 4)));
        renderer->ClearRenderPasses();
        return pixels;
    }

    std::shared_ptr<zk::CGfxImage2D> Image(const std::string& name, float x, float y, float width, float height) {
        auto image = std::dynamic_pointer_cast<zk::CGfxImage2D>(renderer->CreateImage2D());
        if (!image) return nullptr;
        image->SetTextureName(name);
        image->SetSize(width, height);
        zk::matrix4 place;
        place.m[12] = x;
        place.m[13] = y;
        image->SetTransform(place);
        return image;
    }

    static uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) { return pixels[size_t(y) * kSide + x]; }

    ZarnelTest::TempFolder folder{"zarnel-d3d9-pixels"};
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowHost> host;
    std::shared_ptr<zk::CFileSystem> fileSystem;
    std::shared_ptr<WideAtlas> atlas;
    std::shared_ptr<zk::CGfxRenderer> renderer;
};

TEST_F(D3D9DrawablePixels, AlphaModesOverAKnownBackground) {
    const zk::color background{0.2f, 0.4f, 0.6f, 1.0f};
    const Rgb8 bg{51, 102, 153};
    const Rgb8 source{200, 100, 50};
    const float a = 128 / 255.0f;
    auto mix = [](int s, int d, float sf, float df) { return std::clamp(int(std::lround(s * sf + d * df)), 0, 255); };
    struct Case {
        const char* what;
        int mode;
        const char* texture;
        zk::color tint;
        Rgb8 left, right;  // inside the left and right halves of the picture
    } cases[] = {
        {"opaque replaces", zk::kAlphaOpaque, "half.png", {1, 1, 1, 1}, source, source},
        {"blended mixes",
         zk::kAlphaBlended,
         "half.png",
         {1, 1, 1, 1},
         {mix(200, 51, a, 1 - a), mix(100, 102, a, 1 - a), mix(50, 153, a, 1 - a)},
         {mix(200, 51, a, 1 - a), mix(100, 102, a, 1 - a), mix(50, 153, a, 1 - a)}},
        {"additive adds by source alpha",
         zk::kAlphaAdditive,
         "half.png",
         {1, 1, 1, 1},
         {mix(200, 51, a, 1), mix(100, 102, a, 1), mix(50, 153, a, 1)},
         {mix(200, 51, a, 1), mix(100, 102, a, 1), mix(50, 153, a, 1)}},
        {"subtractive takes away by source alpha",
         zk::kAlphaSubtractive,
         "half.png",
         {1, 1, 1, 1},
         {mix(-200, 51, a, 1), mix(-100, 102, a, 1), mix(-50, 153, a, 1)},
         {mix(-200, 51, a, 1), mix(-100, 102, a, 1), mix(-50, 153, a, 1)}},
        {"colour fill draws a tint-coloured silhouette",
         zk::kAlphaColorFill,
         "shape.png",
         {0, 1, 0, 1},
         {0, 255, 0},
         bg},
        {"blended shape keeps the background where clear", zk::kAlphaBlended, "shape.png", {1, 1, 1, 1}, source, bg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = Image(c.texture, 16, 16, 32, 32);
        ASSERT_TRUE(image);
        image->SetAlphaMode(c.mode);
        image->SetColor(c.tint);
        const std::vector<uint32_t> pixels = Draw({image}, background);
        ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
        EXPECT_TRUE(Near(c.left, At(pixels, 20, 30)));
        EXPECT_TRUE(Near(c.left, At(pixels, 28, 40)));
        EXPECT_TRUE(Near(c.right, At(pixels, 36, 30)));
        EXPECT_TRUE(Near(c.right, At(pixels, 44, 40)));
        // Outside the picture the background is untouched.
        EXPECT_TRUE(Near(bg, At(pixels, 4, 4)));
        EXPECT_TRUE(Near(bg, At(pixels, 56, 56)));
    }
}

TEST_F(D3D9DrawablePixels, TiledCoordinatesShowThePictureTwiceAcross) {
    auto image = Image("halves.png", 0, 0, 32, 32);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->SetTiled(true));
    ASSERT_TRUE(image->SetUVRect(0, 0, 2, 2));
    const std::vector<uint32_t> pixels = Draw({image}, {0, 0, 0, 1});
    ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
    const Rgb8 red{255, 0, 0}, blue{0, 0, 255};
    const struct {
        int x;
        Rgb8 colour;
    } columns[] = {{3, red}, {12, blue}, {19, red}, {28, blue}};
    for (int y : {4, 12, 20, 28})
        for (const auto& column : columns)
            EXPECT_TRUE(Near(column.colour, At(pixels, column.x, y))) << column.x << ", " << y;
    // The picture ends where the drawable does.
    EXPECT_TRUE(Near({0, 0, 0}, At(pixels, 40, 10)));
    EXPECT_TRUE(Near({0, 0, 0}, At(pixels, 10, 40)));
}

TEST_F(D3D9DrawablePixels, TheAlphaCompanionGivesThePictureItsAlpha) {
    auto image = Image("photo.jpg", 0, 0, 64, 64);
    ASSERT_TRUE(image);
    image->SetAlphaMode(zk::kAlphaBlended);
    ASSERT_TRUE(image->GetImage());
    const std::vector<uint32_t> pixels = Draw({image}, {0.0f, 0.0f, 1.0f, 1.0f});
    ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
    for (int y : {8, 32, 56}) {
        EXPECT_TRUE(Near({200, 100, 50}, At(pixels, 8, y))) << y;
        EXPECT_TRUE(Near({200, 100, 50}, At(pixels, 24, y))) << y;
        EXPECT_TRUE(Near({0, 0, 255}, At(pixels, 40, y))) << y;
        EXPECT_TRUE(Near({0, 0, 255}, At(pixels, 56, y))) << y;
    }
}

TEST_F(D3D9DrawablePixels, TheBlurOfAWhiteDotSpreadsItEvenlyByTheWeights) {
    auto scratchTexture = renderer->CreateRenderTexture("blur scratch", 16, 16, false);
    auto targetTexture = renderer->CreateRenderTexture("blur target", 16, 16, false);
    ASSERT_TRUE(scratchTexture && targetTexture);
    ASSERT_TRUE(scratchTexture->LoadResources());
    ASSERT_TRUE(targetTexture->LoadResources());
    std::shared_ptr<zk::IGfxRenderTarget> scratch = scratchTexture, target = targetTexture;
    const float source[4] = {0, 0, 16, 16}, destination[4] = {0, 0, 16, 16};
    ASSERT_TRUE(renderer->BlurRenderTarget("dot.png", source, scratch, target, destination, 5, 1.0f, 1.0f, 1.0f));
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(renderer->ReadTargetPixels(target, width, height, pixels));
    ASSERT_EQ(16, width);
    ASSERT_EQ(16, height);
    auto red = [&](int x, int y) { return int(pixels[size_t(y) * 16 + x] >> 16 & 255); };
    // Weight by offset from the centre, from the same taps the blur draws.
    std::map<int, float> weight;
    for (const auto& tap : zk::CGfxRenderer::ComputeBlurTaps(5, 1.0f, 1.0f, 1.0f))
        weight[int(std::lround(tap.offset))] = tap.weight;
    ASSERT_EQ(5u, weight.size());
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            SCOPED_TRACE(::testing::Message() << "offset " << dx << ", " << dy);
            const int expected = int(std::lround(255 * std::min(1.0f, weight[dx]) * std::min(1.0f, weight[dy])));
            EXPECT_NEAR(expected, red(8 + dx, 8 + dy), 2);
            // Symmetric left and right, up and down, and across the diagonal.
            EXPECT_NEAR(red(8 + dx, 8 + dy), red(8 - dx, 8 + dy), 1);
            EXPECT_NEAR(red(8 + dx, 8 + dy), red(8 + dx, 8 - dy), 1);
            EXPECT_NEAR(red(8 + dx, 8 + dy), red(8 + dy, 8 + dx), 1);
        }
    }
    EXPECT_GT(red(8, 8), red(9, 8));
    EXPECT_GT(red(9, 8), red(10, 8));
    // Beyond the taps nothing arrives.
    EXPECT_EQ(0, red(8 + 3, 8));
    EXPECT_EQ(0, red(8, 8 - 3));
    EXPECT_EQ(0, red(1, 1));
}

TEST_F(D3D9DrawablePixels, TheWideImageShowsItsPartsWithoutSeams) {
    auto wide = std::dynamic_pointer_cast<zk::CGfxWideImage2D>(renderer->CreateWideImage2D());
    ASSERT_TRUE(wide);
    wide->SetTextureName("wide");
    wide->LoadResources();
    ASSERT_TRUE(wide->HasThreeParts());
    ASSERT_EQ(float(kWideWidth), wide->GetImageWidth());
    ASSERT_EQ(8.0f, wide->GetImageHeight());
    wide->SetSize(float(kWideWidth), 8);
    zk::matrix4 place;
    place.m[13] = 20;
    wide->SetTransform(place);
    const std::vector<uint32_t> pixels = Draw({wide}, {0, 0, 0, 1});
    ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
    // Every column, the two on each side of a seam included, shows its own
    // part of the picture: no gap, no doubled or skipped column.
    for (int y : {21, 24, 26})
        for (int x = 0; x < kWideWidth; ++x)
            EXPECT_TRUE(Near({WideRed(x), 100, 30}, At(pixels, x, y))) << x << ", " << y;
    EXPECT_TRUE(Near({0, 0, 0}, At(pixels, kWideWidth + 1, 24)));
}

// Compressed textures the device back end decodes on loading: what it
// uploads equals the shared decoders' output for the same bytes.
class D3D9DecodedTextures : public D3D9Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override {
        D3D9Test::TearDown();
        zk::CGfxFileSystem::SetInstance(nullptr);
    }
    std::vector<uint32_t> Uploaded(const std::shared_ptr<zk::ITexture>& texture) {
        auto* device = dynamic_cast<zk::cD3D9Texture*>(texture.get());
        if (!device || !device->GetD3DTexture()) return {};
        gfx9::Texture* d3d = device->GetD3DTexture();
        gfx9::SurfaceDesc description;
        d3d->GetLevelDesc(0, &description);
        if (description.format != gfx9::Format::A8R8G8B8) return {};
        gfx9::LockedRect locked;
        if (gfx9::Failed(d3d->LockRect(0, &locked, nullptr, gfx9::Lock::ReadOnly))) return {};
        std::vector<uint32_t> pixels(size_t(description.width) * description.height);
        for (uint32_t row = 0; row < description.height; ++row)
            std::memcpy(pixels.data() + size_t(row) * description.width,
                        static_cast<const uint8_t*>(locked.bits) + size_t(row) * locked.pitch, description.width * 4);
        d3d->UnlockRect(0);
        return pixels;
    }
    renderertest::TextureFiles files;
};

TEST_F(D3D9DecodedTextures, PvrtcAndEtc1TexturesLoadAsTheSharedDecodersDecodeThem) {
    std::mt19937 random(24);
    auto noise = [&](size_t count) {
        Bytes bytes(count);
        for (uint8_t& b : bytes) b = uint8_t(random());
        return bytes;
    };
    const Bytes pvrtc4 = noise(zk::PvrtcDataSize(16, 16, 4));
    const Bytes pvrtc2 = noise(zk::PvrtcDataSize(32, 16, 2));
    const Bytes etc1 = noise(zk::Etc1DataSize(16, 8));
    auto pvr = [](uint32_t width, uint32_t height, uint32_t type, uint32_t bits, const Bytes& data) {
        Bytes file = renderertest::MakePvr(width, height, type, bits, data.size());
        std::copy(data.begin(), data.end(), file.begin() + 52);
        return file;
    };
    auto expected = [](int width, int height, const Bytes& data, bool (*convert)(int, int, const void*, void*)) {
        std::vector<uint32_t> texels(size_t(width) * height);
        EXPECT_TRUE(convert(width, height, data.data(), texels.data()));
        return texels;
    };
    auto etc = [](int width, int height, const void* source, void* destination) {
        zk::ConvertETC1(width, height, source, destination);
        return true;
    };
    const struct Case {
        const char* name;
        Bytes file;
        std::vector<uint32_t> texels;
    } cases[] = {
        {"four.pvr", pvr(16, 16, 0x19, 4, pvrtc4), expected(16, 16, pvrtc4, zk::ConvertPVRTC4)},
        {"two.pvr", pvr(32, 16, 0x18, 2, pvrtc2), expected(32, 16, pvrtc2, zk::ConvertPVRTC2)},
        {"blocks.pkm", WritePkm(16, 8, etc1), expected(16, 8, etc1, etc)},
        // The same data in the engine container, packed and stored.
        {"four.ztex", WriteContainer(16, 16, 3, 9, {pvrtc4}), expected(16, 16, pvrtc4, zk::ConvertPVRTC4)},
        {"two.ztex", WriteContainer(32, 16, 3, 8, {pvrtc2}, ContainerOptions{"ZTEX", 1, false}),
         expected(32, 16, pvrtc2, zk::ConvertPVRTC2)},
        {"blocks.ztex", WriteContainer(16, 8, 4, 1, {etc1}), expected(16, 8, etc1, etc)},
    };
    for (const Case& c : cases) files.Write(c.name, c.file);
    ASSERT_TRUE(files.Mount());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::shared_ptr<zk::ITexture> texture = renderer->LoadTexture(c.name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(Uploaded(texture), c.texels);
        EXPECT_FALSE(log.Contains("Can't"));
    }
}

TEST_F(D3D9DecodedTextures, APvrtcFileShorterThanItsKindDecodesLoadsAsNothing) {
    // Pixel type 0x19 (4 bits a texel) with a header claiming 1 bit: the
    // file holds a quarter of the blocks the decoder would read.
    const struct {
        const char* name;
        uint32_t type, bits;
    } cases[] = {{"short4.pvr", 0x19, 1}, {"short2.pvr", 0x18, 1}};
    for (const auto& c : cases) files.Write(c.name, renderertest::MakePvr(32, 32, c.type, c.bits, 32 * 32 / 8));
    ASSERT_TRUE(files.Mount());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(renderer->LoadTexture(c.name));
        EXPECT_TRUE(log.Has('e', std::string("Can't load texture '") + c.name + "': level 0 is truncated"));
    }
}

}  // namespace d3d9test
