#include "NewRenderer/Source/ResourceManagers/FontInstance.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

namespace zk {

namespace {

constexpr uint32_t kDebugFlagNoBakedFonts = 0x8000;

// One missing-glyph box for the whole process, kept while an instance holds it.
std::mutex s_boxMutex;
std::weak_ptr<ITexture> s_boxTexture;

bool OnMainThread() { return Thread::GetCurrentThreadId() == GetMainThreadId(); }

std::shared_ptr<ITexture> CreateBoxTexture(IRenderer* renderer) {
    std::lock_guard<std::mutex> lock(s_boxMutex);
    if (std::shared_ptr<ITexture> box = s_boxTexture.lock()) return box;
    CTextureImageData image(16, 24, 1, true);
    std::fill(image.pixels.begin(), image.pixels.end(), uint8_t(255));
    for (int row = 2; row <= 21; ++row)
        for (int column = 2; column <= 13; ++column) image.pixels[size_t(row) * 16 + column] = 0;
    image.ConvertTo32Bit();
    STextureDesc description;
    description.data = image.pixels.data();
    description.dataSize = int32_t(image.pixels.size());
    description.format = kTexFormatArgb;
    description.width = image.width;
    description.height = image.height;
    std::shared_ptr<ITexture> box = renderer->CreateTexture(description);
    s_boxTexture = box;
    return box;
}

}  // namespace

CGfxFontInstance::~CGfxFontInstance() = default;

bool CGfxFontInstance::Load(const SFontInstanceDescription& description, const std::vector<uint32_t>& charset) {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_FontInfo) return false;
    m_Key = description.key;
    if (LoadBakedFontData(m_Key)) {
        ApplyTextIcons();
        RequestTextureSync();
        return true;
    }
    STTFLoadRequest request;
    request.source = description.source;
    request.size = description.genSize;
    request.outline = description.outlineSize;
    request.scale = description.size != 0.0f ? description.genSize / description.size : 1.0f;
    request.gamma = description.gamma;
    request.charset = charset;
    request.renderNow = 0;
    request.mono = description.mono ? 1 : 0;
    std::shared_ptr<CFontInfo> info = CTTFFontInterface::GetInstance().Load(request);
    if (!info) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::Load", "Failed to load data for font %s (%s).",
                    m_Key.c_str(), description.source.c_str());
        return false;
    }
    m_FontInfo = info;
    SetupMissingGlyph();
    if (!GenerateTextureAtlases()) {
        m_FontInfo.reset();
        return false;
    }
    ApplyTextIcons();
    RequestTextureSync();
    return true;
}

bool CGfxFontInstance::Load(const SGfxFontDescription& description, const std::vector<uint32_t>& charset) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IGfxFontSource* fonts = facade ? facade->GetFontSource() : nullptr;
    if (!fonts) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::Load", "No font definitions to make the key of %s from",
                    description.source.c_str());
        return false;
    }
    SFontInstanceDescription instance;
    instance.key = fonts->MakeFontKey(description);
    instance.source = description.source;
    instance.size = description.size;
    instance.genSize = description.genSize;
    instance.outlineSize = description.outlineSize;
    instance.gamma = description.gamma;
    instance.mono = description.mono;
    return Load(instance, charset);
}

void CGfxFontInstance::ApplyTextIcons() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (facade) ApplyTextIcons(facade->GetTextIcons());
}

void CGfxFontInstance::ApplyTextIcons(const std::vector<SFontIconInfo>& icons) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!m_FontInfo) return;
    m_FontInfo->SetTextIcons(icons, [facade](const std::string& name) {
        return facade ? facade->GetImage(name) : std::shared_ptr<IGfxImage>();
    });
}

bool CGfxFontInstance::LoadBakedFontData(const std::string& key) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (facade && facade->IsDebugFlagSet(kDebugFlagNoBakedFonts)) return false;
    IGfxFontSource* fonts = facade ? facade->GetFontSource() : nullptr;
    if (fonts && fonts->IsEditorMode()) return false;
    IGfxFileSource* files = CGfxFileSystem::GetFileSource();
    std::shared_ptr<IStreamReader> reader = files ? files->OpenFile(key + ".desc") : nullptr;
    if (reader) {
        auto info = std::make_shared<CFontInfo>();
        if (info->Load(reader.get())) {
            m_FontInfo = info;
            SetupMissingGlyph();
            return true;
        }
    }
    RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::LoadBakedFontData", "Failed to load data for baked font %s.",
                key.c_str());
    return false;
}

void CGfxFontInstance::SetupMissingGlyph() {
    const int a = m_FontInfo ? m_FontInfo->GetAscender() : 0;
    const int d = m_FontInfo ? m_FontInfo->GetDescender() : 0;
    SGlyphMetric& glyph = m_MissingGlyph;
    glyph.width = int16_t((a - d) / 2);
    glyph.height = int16_t(a - d - 1);
    glyph.top = int16_t(a);
    glyph.left = 0;
    glyph.advance = int16_t(glyph.width + 1);
    glyph.x = glyph.y = 0;
    glyph.page = uint16_t(m_Textures.size());
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    std::copy(std::begin(uv), std::end(uv), glyph.uv);
}

bool CGfxFontInstance::GenerateTextureAtlases() {
    if (!m_FontInfo) return false;
    SAtlasSettings settings;
    settings.minimumSide = 64;
    settings.maximumSide = 2048;
    settings.square = 0;
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    settings.powerOfTwo = renderer && !renderer->SupportsNPOT() ? 1 : 0;
    if (!CTTFFontInterface::GetInstance().GenerateAtlases(m_FontInfo.get(), settings)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::GenerateTextureAtlases",
                    "Failed to add generate atlas for font %s %s.", m_Key.c_str(), m_FontInfo->GetName().c_str());
        return false;
    }
    return true;
}

bool CGfxFontInstance::AddCharacters(const std::vector<uint32_t>& charset) {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (!m_FontInfo) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::AddCharacters",
                    "Attempt to add characters to not loaded font  %s %s.", m_Key.c_str(), "(no font data)");
        return false;
    }
    // Icon characters are placed by the icon list, not by the packer: they
    // leave while the font grows and come back afterwards.
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    const std::vector<SFontIconInfo> icons = facade ? facade->GetTextIcons() : std::vector<SFontIconInfo>();
    ApplyTextIcons({});
    m_Requested.insert(charset.begin(), charset.end());
    if (!m_FontInfo->AppendCharset(charset, nullptr)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::AddCharacters", "Failed to add Characters to font %s %s.",
                    m_Key.c_str(), m_FontInfo->GetName().c_str());
        ApplyTextIcons(icons);
        return false;
    }
    const bool packed = GenerateTextureAtlases();
    ApplyTextIcons(icons);
    if (!packed) return false;
    if (m_Textures.empty()) return true;
    // Textures are device work: made on the main thread, posted there from
    // any other.
    auto rebuild = [weak = weak_from_this()] {
        std::shared_ptr<CGfxFontInstance> self = weak.lock();
        if (!self) return;
        std::lock_guard<std::recursive_mutex> lock(self->m_Mutex);
        if (self->m_Textures.empty()) return;  // released meanwhile
        if (self->CreateFontTexture(CGfxRenderer::GetLowLevelRenderer())) {
            self->IncrementVersion();
            self->SyncTextures();
        }
    };
    if (OnMainThread())
        rebuild();
    else
        PostToMainThread(rebuild);
    return false;
}

std::shared_ptr<CGfxFontInstance> CGfxFontInstance::Capture() {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (std::shared_ptr<CGfxFontInstance> capture = m_Capture.lock()) return capture;
    if (!CreateFontTexture(CGfxRenderer::GetLowLevelRenderer())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::Capture", "Failed to capture instance of font %s",
                    m_Key.c_str());
        return nullptr;
    }
    std::shared_ptr<CGfxFontInstance> self = shared_from_this();
    std::weak_ptr<CGfxFontInstance> weak = self;
    // The handle points at the instance; letting go of the last one frees
    // the textures but keeps the instance and its font data.
    std::shared_ptr<CGfxFontInstance> capture(self.get(), [weak](CGfxFontInstance*) {
        if (std::shared_ptr<CGfxFontInstance> instance = weak.lock()) instance->ReleaseTextures();
    });
    m_Capture = capture;
    return capture;
}

std::shared_ptr<ITexture> CGfxFontInstance::FindPageTexture(IRenderer* renderer, const std::string& name,
                                                            std::vector<std::shared_ptr<IGfxImage>>& images) {
    std::shared_ptr<ITexture> texture = renderer->FindTexture(name);
    if (!texture) {
        std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
        if (files && files->FileExists(name)) texture = renderer->LoadTexture(name);
    }
    // Text icon pages are image resources (atlas entries included): the
    // captured image keeps its texture alive.
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!texture && facade) {
        std::shared_ptr<IGfxImage> image = facade->CaptureImage(name);
        if (auto resource = std::dynamic_pointer_cast<CGfxImage>(image)) texture = resource->GetTexture();
        if (texture) images.push_back(image);
    }
    return texture;
}

bool CGfxFontInstance::CreateFontTexture(IRenderer* renderer) {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (!m_FontInfo) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                    "Attempt to create texture for not loaded font !");
        return false;
    }
    if (!renderer) return false;
    if (!m_FontInfo->RenderGlyphs(true)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                    "Rendering font characters for font '%s' failed !", m_Key.c_str());
        return false;
    }
    ReleaseTextures();
    std::vector<std::shared_ptr<ITexture>> textures;
    std::vector<std::shared_ptr<IGfxImage>> images;
    bool failed = false;
    const auto& pages = m_FontInfo->GetPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        CFontTextureLayout& page = *pages[i];
        if (page.IsBaked()) {
            std::shared_ptr<ITexture> texture = FindPageTexture(renderer, page.GetName(), images);
            if (!texture)
                RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                            "Failed to load baked texture '%s' for font '%s'", page.GetName().c_str(), m_Key.c_str());
            textures.push_back(texture);
            continue;
        }
        CTextureImageData image(0, 0, 1, false);
        page.TakeImage(image);
        if (image.pixels.empty()) {
            RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                        "Failed to obtain atlas texture %d data for font '%s'", int(i), m_Key.c_str());
            failed = true;
            break;
        }
        if (image.bytesPerPixel != 1 && image.bytesPerPixel != 4) {
            RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                        "Can't select proper atlas texture %d format of font %s", int(i), m_Key.c_str());
            failed = true;
        }
        std::shared_ptr<ITexture> texture;
        if (image.ConvertTo32Bit()) {
            STextureDesc description;
            description.data = image.pixels.data();
            description.dataSize = int32_t(image.pixels.size());
            description.format = kTexFormatArgb;
            description.width = image.width;
            description.height = image.height;
            texture = renderer->CreateTexture(description);
        } else {
            RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture", "conversion to 32 bit failed !");
        }
        if (!texture) {
            RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::CreateFontTexture",
                        "Failed to create atlas texture %d for font %s", int(i), m_Key.c_str());
            failed = true;
            break;
        }
        page.SetName(texture->GetName());
        textures.push_back(texture);
    }
    m_Textures.clear();
    m_Images.clear();
    if (!failed) {
        m_Textures = std::move(textures);
        m_Images = std::move(images);
    }
    m_BoxTexture = CreateBoxTexture(renderer);
    SetupMissingGlyph();
    // A failed build is reported as such (the instance keeps no page textures).
    return !failed;
}

void CGfxFontInstance::RequestTextureSync() {
    if (OnMainThread()) {
        SyncTextures();
        return;
    }
    PostToMainThread([weak = weak_from_this()] {
        if (std::shared_ptr<CGfxFontInstance> self = weak.lock()) self->SyncTextures();
    });
}

void CGfxFontInstance::SyncTextures() {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!m_FontInfo || !facade || !renderer) return;
    // Nothing to follow before the first capture made textures.
    if (m_Textures.empty()) return;
    const std::vector<std::shared_ptr<ITexture>> held = m_Textures;
    const auto& pages = m_FontInfo->GetPages();
    m_Textures.resize(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) {
            RendererLog(3, __FILE__, __LINE__, "CGfxFontInstance::SyncTextures", "Missing font texture layout.");
            m_Textures[i] = facade->GetMissingTexture();
            continue;
        }
        if (m_Textures[i] && m_Textures[i]->GetName() == pages[i]->GetName()) continue;
        m_Textures[i] = FindPageTexture(renderer, pages[i]->GetName(), m_Images);
    }
    SetupMissingGlyph();
}

void CGfxFontInstance::ReleaseTextures() {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_Textures.clear();
    m_Images.clear();
    m_BoxTexture.reset();
}

void CGfxFontInstance::IncrementVersion() { m_Version = m_Version == -2 ? 0 : m_Version + 1; }

const SGlyphMetric* CGfxFontInstance::FindGlyph(uint32_t codePoint) const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    const SGlyphMetric* glyph = m_FontInfo ? m_FontInfo->FindGlyph(codePoint) : nullptr;
    return glyph ? glyph : &m_MissingGlyph;
}

bool CGfxFontInstance::HasGlyph(uint32_t codePoint) const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_FontInfo && m_FontInfo->FindGlyph(codePoint);
}

uint32_t CGfxFontInstance::GetGlyphFlags(const SGlyphMetric* glyph) const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_FontInfo ? m_FontInfo->GetGlyphFlags(glyph) : 0;
}

int CGfxFontInstance::GetAscender() const { return m_FontInfo ? m_FontInfo->GetAscender() : 0; }
int CGfxFontInstance::GetDescender() const { return m_FontInfo ? m_FontInfo->GetDescender() : 0; }
int CGfxFontInstance::GetLineHeight() const { return m_FontInfo ? m_FontInfo->GetLineHeight() : 0; }
int CGfxFontInstance::GetMaxTop() const { return m_FontInfo ? m_FontInfo->GetMaxTop() : 0; }
int CGfxFontInstance::GetMinBottom() const { return m_FontInfo ? m_FontInfo->GetMinBottom() : 0; }

std::shared_ptr<ITexture> CGfxFontInstance::GetTexture(int16_t index) const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (index < 0) return nullptr;
    if (size_t(index) == m_Textures.size()) return m_BoxTexture;
    return size_t(index) < m_Textures.size() ? m_Textures[size_t(index)] : nullptr;
}

size_t CGfxFontInstance::GetTextureCount() const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_Textures.size();
}

std::vector<uint32_t> CGfxFontInstance::GetRequestedCharacters() const {
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return {m_Requested.begin(), m_Requested.end()};
}

}  // namespace zk
