// Image resources through the facade over the null back end, with real
// picture files in a temporary game folder: sharing by lower-cased name,
// capture and release of textures, missing files, probes of every kind,
// DPI scaling, alpha companions, atlas entries, UV mapping, images made from
// pixels and the published missing texture.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"
#include "Tests/Core/ImageLoaders/PngWriter.h"
#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <map>

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;
using Bytes = std::vector<uint8_t>;

// Atlas entries the test defines, answered as the engine's atlas manager
// answers a lookup of the name as given.
class TableAtlas : public zk::IGfxAtlasSource {
public:
    struct Entry {
        std::string atlas;
        float uv[4];
        bool rotated;
        uint32_t pixelWidth, pixelHeight, width, height;
    };
    std::map<std::string, Entry> entries;
    bool GetTextureInfo(const std::string& name, std::string& atlasName, float uv[4], bool& rotated,
                        uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& width, uint32_t& height) override {
        auto found = entries.find(name);
        if (found == entries.end()) return false;
        const Entry& e = found->second;
        atlasName = e.atlas;
        std::copy(e.uv, e.uv + 4, uv);
        rotated = e.rotated;
        pixelWidth = e.pixelWidth, pixelHeight = e.pixelHeight, width = e.width, height = e.height;
        return true;
    }
};

Bytes Png(int width, int height) {
    Bytes pixels(size_t(width) * height * 4, 0x80), png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

Bytes Jpeg(int width, int height) {
    Bytes pixels(size_t(width) * height * 3, 0x80), jpeg;
    stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &jpeg, width, height, 3, pixels.data(), 90);
    return jpeg;
}

// A 1-bit BMP hit mask with a two-entry palette (white first, black second).
Bytes HitMask(int32_t width, int32_t height) {
    const size_t stride = (size_t(width) + 31) / 32 * 4;
    Bytes b(62 + stride * std::abs(height), 0);
    b[0] = 'B', b[1] = 'M';
    renderertest::PutLe32(b, 10, 62);
    renderertest::PutLe32(b, 14, 40);
    renderertest::PutLe32(b, 18, uint32_t(width));
    renderertest::PutLe32(b, 22, uint32_t(height));
    renderertest::PutLe16(b, 26, 1);
    renderertest::PutLe16(b, 28, 1);
    b[54] = b[55] = b[56] = 255;
    return b;
}

class ImageResources : public ::testing::Test {
protected:
    void SetUp() override {
        Write("pic.png", Png(64, 32));
        Write("Mixed.png", Png(8, 8));
        Write("photo.jpg", Jpeg(40, 20));
        Write("photo_alpha.jpg", Jpeg(40, 20));
        Write("tex.pkm", renderertest::MakePkm(16, 8, 16, 8));
        Write("tex.pvr", renderertest::MakePvr(32, 16, 0x12, 32, 32 * 16 * 4));
        Write("tex.dds", renderertest::MakeDds(12, 8, "DXT1", renderertest::Dxt1Bytes(12, 8)));
        Write("mask.bmp", HitMask(33, -5));
        // 400 x 100 pixels at 200 dots per inch (7874 pixels a metre).
        pngtest::PngSpec spec;
        spec.width = 400, spec.height = 100, spec.colourType = 0, spec.depth = 8;
        spec.samples.assign(400 * 100, 7);
        Bytes dpi = pngtest::Signature();
        pngtest::AddChunk(dpi, "IHDR", pngtest::Header(spec));
        Bytes phys;
        pngtest::PutBe32(phys, 7874);
        pngtest::PutBe32(phys, 7874);
        phys.push_back(1);
        pngtest::AddChunk(dpi, "pHYs", phys);
        pngtest::AddChunk(dpi, "IDAT", pngtest::Deflate(pngtest::FilteredScanlines(spec)));
        pngtest::AddChunk(dpi, "IEND", {});
        Write("dpi.png", dpi);
        Write("atlas0.png", Png(256, 256));
        Write("atlas0_alpha.png", Png(256, 256));
        Write("garbage.png", Bytes(100, 0x42));

        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<zk::CFileSystem>(config);
        ASSERT_TRUE(m_Files->Initialize(false, false));
        m_Atlas = std::make_shared<TableAtlas>();
        m_Atlas->entries["button"] = {"atlas0.png", {0.5f, 0.25f, 0.75f, 0.5f}, true, 64, 32, 60, 30};
        m_Atlas->entries["wide_left"] = {"atlas0.png", {0, 0, 0.5f, 0.5f}, false, 1024, 600, 1024, 600};
        m_Atlas->entries["wide_center"] = {"atlas0.png", {0.5f, 0, 1, 0.5f}, false, 1024, 600, 1024, 600};
        m_Atlas->entries["wide_right"] = {"atlas0.png", {0, 0.5f, 0.25f, 1}, false, 512, 600, 512, 600};
        zk::SRendererSetup setup = SetupFor(&m_Host, zk::kRendererNull);
        std::weak_ptr<zk::CFileSystem> files = m_Files;
        setup.files = std::make_shared<zk::CRendererFileSource>(
            [files] { return std::shared_ptr<zk::IFileSystem>(files.lock()); });
        setup.atlas = m_Atlas;
        Adjust(setup);
        m_Renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
        ASSERT_TRUE(m_Renderer);
    }
    void TearDown() override {
        if (m_Renderer) m_Renderer->Finalize();
        m_Renderer.reset();
        zk::CGfxResource::SetShutdown(false);
    }
    virtual void Adjust(zk::SRendererSetup&) {}
    void Write(const std::string& name, const Bytes& bytes) { m_Folder.Write(name, bytes); }
    std::shared_ptr<zk::CGfxImage> Image(const std::string& name) {
        return std::dynamic_pointer_cast<zk::CGfxImage>(m_Renderer->GetImage(name));
    }

    ZarnelTest::TempFolder m_Folder{"zarnel-images"};
    SizedHost m_Host{640, 480};
    std::shared_ptr<zk::CFileSystem> m_Files;
    std::shared_ptr<TableAtlas> m_Atlas;
    std::shared_ptr<zk::CGfxRenderer> m_Renderer;
};

TEST_F(ImageResources, NamesShareOneImageAndOneCapture) {
    std::shared_ptr<zk::IGfxImage> first = m_Renderer->CaptureImage("Mixed.png");
    ASSERT_TRUE(first);
    const uint32_t opened = zk::CGfxFileSystem::GetInstance()->GetOpenCount();
    std::shared_ptr<zk::IGfxImage> second = m_Renderer->CaptureImage("mixed.PNG");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(opened, zk::CGfxFileSystem::GetInstance()->GetOpenCount());  // loaded once
    EXPECT_TRUE(first->IsLoaded());
    first.reset();
    EXPECT_TRUE(second->IsLoaded());  // the other drawable still holds it
    auto image = Image("MIXED.png");
    second.reset();
    EXPECT_FALSE(image->IsLoaded());
    EXPECT_EQ(8u, image->GetWidth());
    // Captured again: loaded again.
    std::shared_ptr<zk::IGfxImage> again = m_Renderer->CaptureImage("mixed.png");
    EXPECT_TRUE(again->IsLoaded());
}

TEST_F(ImageResources, MissingFileLogsOnceAndLeavesAHolder) {
    LogCapture log;
    auto image = Image("Nowhere.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(1u, log.Count("Renderer: File 'nowhere.png' does not exists!"));
    EXPECT_TRUE(image->IsHolder());
    EXPECT_FALSE(image->IsFilled());
    EXPECT_EQ(image, Image("NOWHERE.png"));
    EXPECT_EQ(1u, log.Size());
    // It draws as the missing texture.
    EXPECT_EQ(m_Renderer->GetMissingTexture(), image->GetTexture());
    log.Clear();
    auto unreadable = Image("garbage.png");
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(log.Contains("Error loading image descriptor for garbage.png"));
}

TEST_F(ImageResources, ProbesGiveEveryKindItsSize) {
    struct Case {
        const char* name;
        uint32_t width, height;
        bool companion;
    } cases[] = {
        {"pic.png", 64, 32, false},
        {"photo.jpg", 40, 20, true},
        {"tex.pkm", 16, 8, false},
        {"tex.pvr", 32, 16, false},
        {"tex.dds", 12, 8, false},
        {"mask.bmp", 33, 5, false},
        // 400 pixels at 200 dpi show at half size.
        {"dpi.png", 200, 50, false},
    };
    for (const Case& c : cases) {
        auto image = Image(c.name);
        ASSERT_TRUE(image) << c.name;
        EXPECT_FALSE(image->IsHolder()) << c.name;
        EXPECT_EQ(c.width, image->GetWidth()) << c.name;
        EXPECT_EQ(c.height, image->GetHeight()) << c.name;
        EXPECT_EQ(c.companion, image->HasAlphaCompanion()) << c.name;
    }
    EXPECT_EQ(400u, Image("dpi.png")->GetPixelWidth());
    // The container probe, on a container converted from the DDS file.
    std::vector<uint8_t> container;
    auto stream = zk::MemoryStream::Create();
    const Bytes dds = renderertest::MakeDds(12, 8, "DXT1", renderertest::Dxt1Bytes(12, 8));
    stream->Write(dds.data(), uint32_t(dds.size()));
    stream->Seek(0, zk::SeekBegin);
    ASSERT_TRUE(m_Renderer->ConvertTextureToZtex(stream, true, container));
    Write("late.ztex", container);
    ASSERT_TRUE(m_Files->Initialize(false, false));
    auto ztex = Image("late.ztex");
    ASSERT_TRUE(ztex);
    EXPECT_EQ(12u, ztex->GetWidth());
}

TEST_F(ImageResources, AlphaCompanionNames) {
    EXPECT_EQ("pic_alpha.jpg", zk::CGfxImage::AlphaCompanionName("pic.jpg"));
    EXPECT_EQ("pic_alpha", zk::CGfxImage::AlphaCompanionName("pic"));
    EXPECT_EQ("a.b/pic_alpha.x", zk::CGfxImage::AlphaCompanionName("a.b/pic.x"));
    std::shared_ptr<zk::IGfxImage> captured = m_Renderer->CaptureImage("photo.jpg");
    auto image = Image("photo.jpg");
    EXPECT_TRUE(image->GetAlphaTexture());
}

TEST_F(ImageResources, AtlasEntriesMapIntoTheAtlasTexture) {
    auto image = Image("button");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsFromAtlas());
    EXPECT_EQ("atlas0.png", image->GetName());
    EXPECT_TRUE(image->IsRotated());
    EXPECT_TRUE(image->HasAlphaCompanion());
    EXPECT_EQ(60u, image->GetWidth());
    EXPECT_EQ(64u, image->GetPixelWidth());
    const zk::vec2 corner = image->MapUV({0, 0});
    EXPECT_FLOAT_EQ(0.75f, corner.x);
    EXPECT_FLOAT_EQ(0.25f, corner.y);
    // The matrix maps like MapUV, with (u, v, 1) as a row vector.
    const zk::matrix3 m = image->GetUVMatrix();
    for (zk::vec2 uv : {zk::vec2{0, 0}, zk::vec2{1, 0}, zk::vec2{0.25f, 0.75f}}) {
        const zk::vec2 mapped = image->MapUV(uv);
        EXPECT_FLOAT_EQ(mapped.x, uv.x * m.m[0] + uv.y * m.m[3] + m.m[6]);
        EXPECT_FLOAT_EQ(mapped.y, uv.x * m.m[1] + uv.y * m.m[4] + m.m[7]);
    }
    std::shared_ptr<zk::IGfxImage> captured = m_Renderer->CaptureImage("button");
    EXPECT_TRUE(captured->IsLoaded());
    EXPECT_FLOAT_EQ(0.5f, image->GetUVRect()[0]);  // the atlas entry's rectangle stays
}

TEST_F(ImageResources, DirectTexturesAndImagesFromPixels) {
    // A 512 x 300 picture in a 512 x 512 texture.
    zk::STextureDesc description;
    std::vector<uint32_t> texels(512 * 512);
    description.data = texels.data();
    description.dataSize = int32_t(texels.size() * 4);
    description.width = 512, description.height = 512;
    std::shared_ptr<zk::ITexture> texture = zk::CGfxRenderer::GetLowLevelRenderer()->CreateTexture(description);
    ASSERT_TRUE(texture);
    auto wrapped = zk::CGfxImage::WrapTexture(texture, 512, 300);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(0.0f, wrapped->GetUVRect()[0]);
    EXPECT_EQ(1.0f, wrapped->GetUVRect()[2]);
    EXPECT_FLOAT_EQ(0.5859375f, wrapped->GetUVRect()[3]);
    EXPECT_FALSE(zk::CGfxImage::WrapTexture(nullptr, 1, 1));

    const uint32_t pixels[8] = {};
    std::shared_ptr<zk::IGfxImage> made = m_Renderer->CreateImageFromRgba("Made", pixels, 4, 2);
    ASSERT_TRUE(made);
    EXPECT_EQ(4u, made->GetWidth());
    EXPECT_TRUE(made->IsLoaded());
    EXPECT_EQ(made.get(), m_Renderer->GetImage("made").get());
    // A filled holder and a name loaded from a file are not replaced.
    EXPECT_FALSE(m_Renderer->CreateImageFromRgba("made", pixels, 4, 2));
    ASSERT_TRUE(Image("pic.png"));
    EXPECT_FALSE(m_Renderer->CreateImageFromRgba("pic.png", pixels, 4, 2));
    EXPECT_EQ(64u, Image("pic.png")->GetWidth());
    // Unbinding empties the holder.
    m_Renderer->UnbindTexture("MADE");
    EXPECT_FALSE(made->IsLoaded());
    EXPECT_EQ(0u, made->GetWidth());

    // The missing texture is published.
    auto missing = Image("__NO_TEX__");
    ASSERT_TRUE(missing);
    EXPECT_EQ(m_Renderer->GetMissingTexture(), missing->GetTexture());
    EXPECT_EQ(32u, missing->GetWidth());
}

TEST_F(ImageResources, GarbageCollectionKeepsCapturedImages) {
    auto uncaptured = Image("pic.png");
    std::shared_ptr<zk::IGfxImage> captured = m_Renderer->CaptureImage("tex.pvr");
    EXPECT_TRUE(m_Renderer->CollectImageGarbage());
    auto fresh = Image("pic.png");
    EXPECT_NE(uncaptured, fresh);
    EXPECT_EQ(64u, fresh->GetWidth());
    EXPECT_EQ(captured.get(), m_Renderer->GetImage("tex.pvr").get());
}

TEST_F(ImageResources, ReleaseAllAndCaptureAllReloadNamedImages) {
    std::shared_ptr<zk::IGfxImage> captured = m_Renderer->CaptureImage("pic.png");
    auto manager = m_Renderer->GetImageManager();
    manager->ReleaseAll();
    EXPECT_FALSE(captured->IsLoaded());
    manager->CaptureAll();
    EXPECT_TRUE(captured->IsLoaded());
}

TEST(ImageManagerAlone, DestroyedWhileCapturedLogsEachResource) {
    std::shared_ptr<zk::CGfxImage> capture;
    LogCapture log;
    {
        zk::CGfxImageManager manager;
        auto holder = manager.GetOrCreate("held");  // no file system: an empty holder
        ASSERT_TRUE(holder);
        capture = manager.GetAndCapture("held");
        ASSERT_TRUE(capture);
    }
    EXPECT_TRUE(log.Contains("Resource held is still in use!"));
    // The capture still owns the image: dropping it is safe.
    capture.reset();
}

// The null back end with its draw calls recorded: the states a drawable set
// for the draw, and what it drew.
struct DrawState {
    int srcBlend, dstBlend, blendOp;
    bool alphaTest;
    int alphaFunc;
    float alphaRef;
    int colorArg0;
    zk::color constant;
    int wrapU0, wrapV0, wrapU1;
    bool stage1;
    int alphaOp1;
    zk::ITexture* texture0;
    zk::ITexture* texture1;
    bool depthTest;
    zk::matrix4 world;
    int start, primitives;
};

class RecordingNull : public zk::cNullRenderer {
public:
    void Render(int type, int32_t startVertex, int32_t primitiveCount) override {
        draws.push_back({GetSrcBlend(), GetDstBlend(), GetBlendOp(), IsAlphaTestEnabled(), GetAlphaCmpFunc(),
                         GetAlphaRefVal(), GetColorArg(0, 0), GetStageConstColor(0), GetTextureWrapU(0),
                         GetTextureWrapV(0), GetTextureWrapU(1), IsStageEnabled(1), GetAlphaOp(1), GetStageTexture(0),
                         GetStageTexture(1), IsZBufferEnabled(), GetWorldTransform(), startVertex, primitiveCount});
        zk::cNullRenderer::Render(type, startVertex, primitiveCount);
    }
    std::vector<DrawState> draws;
};

std::shared_ptr<zk::IRenderer> MakeRecordingNull() { return std::make_shared<RecordingNull>(); }

class ImageDrawables : public ImageResources {
protected:
    // The facade runs on the recording null back end, in the device row.
    void Adjust(zk::SRendererSetup& setup) override {
        zk::SetBackEndMaker(zk::kBackEndDeviceName, MakeRecordingNull);
        setup.backEnd = zk::kBackEndDeviceName;
    }
    void TearDown() override {
        ImageResources::TearDown();
        zk::SetBackEndMaker(zk::kBackEndDeviceName, nullptr);
    }
    RecordingNull& Recorder() { return dynamic_cast<RecordingNull&>(*zk::CGfxRenderer::GetLowLevelRenderer()); }
    std::shared_ptr<zk::CGfxImage2D> Drawable(const std::string& name) {
        auto drawable = std::dynamic_pointer_cast<zk::CGfxImage2D>(m_Renderer->CreateImage2D());
        drawable->SetTextureName(name);
        drawable->LoadResources();
        return drawable;
    }
    static std::vector<zk::SClipVertex> Read(const zk::CGfxImage2D& drawable) {
        const zk::CGfxBufferHandle& range = drawable.GetVertexRange();
        auto buffer = range.GetVertexBuffer();
        if (!buffer) return {};
        const auto* data = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
        std::vector<zk::SClipVertex> vertices(data, data + drawable.GetTriangleCount() * 3);
        buffer->Unlock();
        return vertices;
    }
    // Draws through a recording null back end and answers what it saw; the
    // states after the draw must be those before it.
    DrawState DrawOnce(zk::CGfxObject& drawable) {
        RecordingNull& recorder = Recorder();
        recorder.draws.clear();
        const int src = recorder.GetSrcBlend(), dst = recorder.GetDstBlend(), op = recorder.GetBlendOp();
        const int wrap = recorder.GetTextureWrapU(0), arg = recorder.GetColorArg(0, 0);
        const bool alphaTest = recorder.IsAlphaTestEnabled(), depth = recorder.IsZBufferEnabled();
        EXPECT_TRUE(drawable.Render(&recorder));
        EXPECT_EQ(src, recorder.GetSrcBlend());
        EXPECT_EQ(dst, recorder.GetDstBlend());
        EXPECT_EQ(op, recorder.GetBlendOp());
        EXPECT_EQ(wrap, recorder.GetTextureWrapU(0));
        EXPECT_EQ(arg, recorder.GetColorArg(0, 0));
        EXPECT_EQ(alphaTest, recorder.IsAlphaTestEnabled());
        EXPECT_EQ(depth, recorder.IsZBufferEnabled());
        EXPECT_FALSE(recorder.IsStageEnabled(1));
        DrawState state{};
        EXPECT_EQ(1u, recorder.draws.size());
        if (!recorder.draws.empty()) state = recorder.draws[0];
        return state;
    }
};

TEST_F(ImageDrawables, SixVerticesWithTheImageUVsAndPackedColour) {
    auto drawable = Drawable("pic.png");
    drawable->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
    ASSERT_TRUE(drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer()));
    ASSERT_EQ(2, drawable->GetTriangleCount());
    const std::vector<zk::SClipVertex> v = Read(*drawable);
    ASSERT_EQ(6u, v.size());
    const float expected[6][4] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[i][0], v[i].x) << i;
        EXPECT_EQ(expected[i][1], v[i].y) << i;
        EXPECT_EQ(0.0f, v[i].z);
        EXPECT_EQ(expected[i][2], v[i].u) << i;
        EXPECT_EQ(expected[i][3], v[i].v) << i;
        EXPECT_EQ(0x7FFF7F00u, v[i].color) << i;
    }
    EXPECT_EQ(64.0f, drawable->GetImageWidth());
    EXPECT_EQ(100.0f, drawable->GetWidth());
    // A UV rectangle, and the rebuild it needs.
    drawable->SetUVRect(0.25f, 0, 0.75f, 1);
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    const std::vector<zk::SClipVertex> narrowed = Read(*drawable);
    EXPECT_EQ(0.25f, narrowed[0].u);
    EXPECT_EQ(0.75f, narrowed[1].u);
    EXPECT_EQ(0.25f, narrowed[2].u);
    EXPECT_EQ(0.75f, narrowed[4].u);
    // The rotated atlas entry: corners through MapUV.
    auto atlas = Drawable("button");
    atlas->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    const std::vector<zk::SClipVertex> rotated = Read(*atlas);
    ASSERT_EQ(6u, rotated.size());
    EXPECT_FLOAT_EQ(0.75f, rotated[0].u);
    EXPECT_FLOAT_EQ(0.25f, rotated[0].v);
    EXPECT_FLOAT_EQ(0.5f, rotated[4].u);  // bottom-right (1, 1) -> (u0, v1)
    EXPECT_FLOAT_EQ(0.5f, rotated[4].v);
    // The world transformation scales the unit square to the size.
    drawable->SetSize(30, 20);
    const DrawState state = DrawOnce(*drawable);
    EXPECT_EQ(30.0f, state.world.m[0]);
    EXPECT_EQ(20.0f, state.world.m[5]);
    EXPECT_EQ(drawable->GetVertexRange().GetOffset(), state.start);
    EXPECT_EQ(2, state.primitives);
    EXPECT_FALSE(state.depthTest);
    EXPECT_EQ(m_Renderer->GetImage("pic.png")->IsLoaded(), true);
}

TEST_F(ImageDrawables, AlphaModesAndTilingSetTheirDrawState) {
    auto drawable = Drawable("pic.png");
    drawable->SetColor({1, 0, 0, 1});
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    struct Case {
        int mode, src, dst, op;
        bool alphaTest;
        int colorArg;
    } cases[] = {
        {0, zk::kBlendOne, zk::kBlendZero, zk::kBlendOpAdd, false, zk::kStageArgTexture},
        {2, zk::kBlendSrcAlpha, zk::kBlendOne, zk::kBlendOpAdd, true, zk::kStageArgTexture},
        {3, zk::kBlendSrcAlpha, zk::kBlendOne, zk::kBlendOpRevSubtract, true, zk::kStageArgTexture},
        {4, -1, -1, zk::kBlendOpAdd, false, zk::kStageArgConstant},
    };
    const int defaultSrc = Recorder().GetSrcBlend(), defaultDst = Recorder().GetDstBlend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        drawable->SetAlphaMode(c.mode);
        const DrawState state = DrawOnce(*drawable);
        EXPECT_EQ(c.src < 0 ? defaultSrc : c.src, state.srcBlend);
        EXPECT_EQ(c.dst < 0 ? defaultDst : c.dst, state.dstBlend);
        EXPECT_EQ(c.op, state.blendOp);
        EXPECT_EQ(c.alphaTest, state.alphaTest);
        if (c.alphaTest) {
            EXPECT_EQ(zk::kCmpGreaterEqual, state.alphaFunc);
        }
        EXPECT_EQ(c.colorArg, state.colorArg0);
        if (c.mode == 4) {
            EXPECT_EQ(zk::color({1, 0, 0, 1}), state.constant);
        }
        EXPECT_EQ(m_Renderer->GetImage("pic.png")->IsLoaded() ? 1 : 0, state.texture0 != nullptr);
    }
    // Mode 1 leaves the blend states as they were.
    drawable->SetAlphaMode(1);
    DrawState blended = DrawOnce(*drawable);
    EXPECT_EQ(defaultSrc, blended.srcBlend);
    EXPECT_NE(zk::kWrapRepeat, blended.wrapU0);
    drawable->SetTiled(true);
    blended = DrawOnce(*drawable);
    EXPECT_EQ(zk::kWrapRepeat, blended.wrapU0);
    EXPECT_EQ(zk::kWrapRepeat, blended.wrapV0);
    EXPECT_EQ(zk::kWrapRepeat, blended.wrapU1);
}

TEST_F(ImageDrawables, AlphaCompanionGoesToStageOneAndMissingImagesDrawTheMissingTexture) {
    auto drawable = Drawable("photo.jpg");
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    DrawState state = DrawOnce(*drawable);
    EXPECT_TRUE(state.stage1);
    ASSERT_NE(nullptr, state.texture1);
    EXPECT_EQ("photo_alpha.jpg", state.texture1->GetName());
    EXPECT_EQ(zk::kStageOpModulate, state.alphaOp1);

    auto missing = Drawable("nothing-here.png");
    missing->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    state = DrawOnce(*missing);
    EXPECT_EQ(m_Renderer->GetMissingTexture().get(), state.texture0);
    EXPECT_FALSE(state.stage1);
}

TEST_F(ImageDrawables, ClippingCutsOrDropsTheRectangle) {
    auto drawable = Drawable("pic.png");
    drawable->SetSize(100, 100);
    // Wholly outside: nothing written, nothing drawn.
    const zk::vec2 outside[4] = {{200, 200}, {300, 200}, {300, 300}, {200, 300}};
    drawable->SetClipQuad(outside, 4);
    drawable->SetClipped(true);
    EXPECT_EQ(zk::CGfxImage2D::kClippedVertexCount, drawable->GetVertexRange().GetCount());
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(0, drawable->GetTriangleCount());
    EXPECT_TRUE(drawable->Render(zk::CGfxRenderer::GetLowLevelRenderer()));
    // No edges: nothing is cut.
    drawable->SetClipQuad(outside, 0);
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(2, drawable->GetTriangleCount());
    // The left half: every vertex at x <= 0.5, u alike.
    const zk::vec2 left[4] = {{-10, -10}, {50, -10}, {50, 110}, {-10, 110}};
    drawable->SetClipQuad(left, 4);
    drawable->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    ASSERT_GT(drawable->GetTriangleCount(), 0);
    float area = 0;
    const std::vector<zk::SClipVertex> v = Read(*drawable);
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        for (size_t k = i; k < i + 3; ++k) {
            EXPECT_LE(v[k].x, 0.5f + 1e-6f);
            EXPECT_FLOAT_EQ(v[k].x, v[k].u);
        }
        area +=
            std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) / 2;
    }
    EXPECT_NEAR(0.5f, area, 1e-5f);
}

TEST_F(ImageDrawables, TextureSizesByName) {
    int width = 0, height = 0;
    EXPECT_TRUE(m_Renderer->GetTextureSize("pic.png", width, height));
    EXPECT_EQ(64, width);
    EXPECT_EQ(32, height);
    EXPECT_TRUE(m_Renderer->GetTextureSize("dpi.png", width, height));
    EXPECT_EQ(200, width);
    EXPECT_FALSE(m_Renderer->GetTextureSize("absent.png", width, height));
}

TEST(BlurTaps, CountsWeightsAndSymmetry) {
    struct Case {
        int taps;
        size_t copies;
    } cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 5}, {9, 9}, {10, 9}};
    for (const Case& c : cases) {
        const auto taps = zk::CGfxRenderer::ComputeBlurTaps(c.taps, 2.0f, 1.5f, 1.0f);
        ASSERT_EQ(c.copies, taps.size()) << c.taps;
        float sum = 0;
        for (const auto& tap : taps) sum += tap.weight;
        EXPECT_NEAR(0.9f, sum, 1e-6f) << c.taps;
        EXPECT_EQ(0.0f, taps[0].offset);
        for (size_t k = 1; k + 1 < taps.size(); k += 2) {
            EXPECT_EQ(-taps[k + 1].offset, taps[k].offset);  // the pair at -k step and +k step
            EXPECT_EQ(taps[k].weight, taps[k + 1].weight);
            EXPECT_LT(taps[k].weight, taps[0].weight);
        }
    }
    // Centre, then -step, +step, -2 step, +2 step.
    EXPECT_FLOAT_EQ(-3.0f, zk::CGfxRenderer::ComputeBlurTaps(5, 2.0f, 1.5f, 1.0f)[3].offset);
    EXPECT_FLOAT_EQ(3.0f, zk::CGfxRenderer::ComputeBlurTaps(5, 2.0f, 1.5f, 1.0f)[4].offset);
    // No spread: one copy of weight 0.9 (not NaN).
    const auto flat = zk::CGfxRenderer::ComputeBlurTaps(5, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(1u, flat.size());
    EXPECT_FLOAT_EQ(0.9f, flat[0].weight);
}

TEST_F(ImageDrawables, BlurDrawsEveryCopyAndRestoresTheState) {
    std::shared_ptr<zk::IGfxRenderTexture> scratchTexture = m_Renderer->CreateRenderTexture("scratch", 64, 32, false);
    std::shared_ptr<zk::IGfxRenderTexture> targetTexture = m_Renderer->CreateRenderTexture("target", 64, 32, false);
    std::shared_ptr<zk::IGfxRenderTarget> scratch = scratchTexture, target = targetTexture;
    ASSERT_TRUE(scratchTexture->LoadResources());
    ASSERT_TRUE(targetTexture->LoadResources());
    RecordingNull& r = Recorder();
    const int src = r.GetSrcBlend(), dst = r.GetDstBlend();
    const auto window = r.GetRenderTarget();
    r.draws.clear();
    const float source[4] = {0, 0, 64, 32}, destination[4] = {0, 0, 64, 32};
    ASSERT_TRUE(m_Renderer->BlurRenderTarget("pic.png", source, scratch, target, destination, 5, 2.0f, 1.0f, 1.0f));
    ASSERT_EQ(10u, r.draws.size());  // five copies a pass
    EXPECT_EQ(zk::kBlendSrcAlpha, r.draws[0].srcBlend);
    EXPECT_EQ(zk::kBlendOne, r.draws[0].dstBlend);
    EXPECT_EQ(64.0f, r.draws[0].world.m[0]);
    EXPECT_EQ(src, r.GetSrcBlend());
    EXPECT_EQ(dst, r.GetDstBlend());
    EXPECT_EQ(window, r.GetRenderTarget());
    // Missing targets: refused, nothing drawn.
    r.draws.clear();
    EXPECT_FALSE(m_Renderer->BlurRenderTarget("pic.png", source, nullptr, target, destination, 5, 2.0f, 1.0f, 1.0f));
    EXPECT_TRUE(r.draws.empty());
}

TEST_F(ImageDrawables, WideImagesPlaceTheirPartsAndShowAWindow) {
    auto wide = std::dynamic_pointer_cast<zk::CGfxWideImage2D>(m_Renderer->CreateWideImage2D());
    wide->SetTextureName("wide");
    wide->LoadResources();
    ASSERT_TRUE(wide->HasThreeParts());
    EXPECT_EQ(2556.0f, wide->GetImageWidth());
    EXPECT_EQ(600.0f, wide->GetImageHeight());
    EXPECT_EQ(1022.0f, wide->GetPartRect(2).x0);  // centre
    EXPECT_EQ(2044.0f, wide->GetPartRect(1).x0);  // right
    wide->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(3, wide->GetVisiblePartCount());
    Recorder().draws.clear();
    wide->Render(&Recorder());
    ASSERT_EQ(3u, Recorder().draws.size());
    EXPECT_EQ(wide->GetVertexRange().GetOffset() + 12, Recorder().draws[2].start);

    // The first 30 %: the left part alone, across the whole rectangle.
    wide->SetUVRect(0, 0, 0.3f, 1);
    wide->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_TRUE(wide->IsPartVisible(0));
    EXPECT_FALSE(wide->IsPartVisible(1));
    EXPECT_FALSE(wide->IsPartVisible(2));
    const zk::CGfxBufferHandle& range = wide->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    const auto* v = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), 6));
    EXPECT_EQ(0.0f, v[0].x);
    EXPECT_FLOAT_EQ(2556.0f, v[1].x);
    EXPECT_FLOAT_EQ(0.5f * (766.8f / 1024.0f), v[1].u);  // through the entry's MapUV
    buffer->Unlock();
    // A window ending exactly where the centre begins leaves it out.
    wide->SetUVRect(0, 0, 1022.0f / 2556.0f, 1);
    wide->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(1, wide->GetVisiblePartCount());
    // Clipping changes nothing on a wide image.
    const zk::vec2 outside[4] = {{5000, 5000}, {6000, 5000}, {6000, 6000}, {5000, 6000}};
    wide->SetClipQuad(outside, 4);
    wide->SetClipped(true);
    wide->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(1, wide->GetVisiblePartCount());

    // A plain image is one part of its own size.
    auto plain = std::dynamic_pointer_cast<zk::CGfxWideImage2D>(m_Renderer->CreateWideImage2D());
    plain->SetTextureName("pic.png");
    plain->LoadResources();
    EXPECT_FALSE(plain->HasThreeParts());
    EXPECT_EQ(64.0f, plain->GetImageWidth());
    plain->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    EXPECT_EQ(1, plain->GetVisiblePartCount());
    plain->SetSize(128, 64);
    const DrawState state = DrawOnce(*plain);
    EXPECT_EQ(2.0f, state.world.m[0]);  // 128 / 64
}

}  // namespace
}  // namespace rendertest
