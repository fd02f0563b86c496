#include "Core/Source/RendererFactory.h"

#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FontDescription.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {
void SetRendererFactory(RendererCreateFunction function) { RendererCreateFunctionSlot() = function; }
RendererCreateFunction GetRendererFactory() { return RendererCreateFunctionSlot(); }

int RendererTypeFromOption(const std::string* option) { return FindRendererTypeRow(option).type; }

CRendererFileSource::CRendererFileSource(FileSystemSource source) : m_Source(std::move(source)) {}

namespace {

// The file system registers files by bare name from every folder of the
// game; data may still name them with their folder ("fonts/Title.ttf").
std::string RegisteredName(IFileSystem& files, const std::string& name) {
    if (files.HasFile(name)) return name;
    const size_t slash = name.find_last_of("/\\");
    if (slash == std::string::npos) return name;
    const std::string bare = name.substr(slash + 1);
    return files.HasFile(bare) ? bare : name;
}

}  // namespace

std::shared_ptr<IStreamReader> CRendererFileSource::OpenFile(const std::string& name) {
    std::shared_ptr<IFileSystem> files = m_Source ? m_Source() : nullptr;
    return files ? files->ReadStream(RegisteredName(*files, name), false) : nullptr;
}

bool CRendererFileSource::HasFile(const std::string& name) {
    std::shared_ptr<IFileSystem> files = m_Source ? m_Source() : nullptr;
    return files ? files->HasFile(RegisteredName(*files, name)) : true;
}

bool CRendererFileSource::FindFiles(const std::string& pattern, std::vector<std::string>& names) {
    names.clear();
    std::shared_ptr<IFileSystem> files = m_Source ? m_Source() : nullptr;
    if (!files) return false;
    FileRecordList records;
    files->FindFiles(pattern, records, true);
    for (const auto& record : records) names.push_back(record.first);
    return true;
}

namespace {

SGfxFontDescription ToRendererDescription(const SFontDescription& from) {
    SGfxFontDescription to;
    to.source = from.source;
    to.size = from.size;
    to.genSize = from.genSize;
    to.outlineSize = from.outlineSize;
    // A line height below 1 counts as not given, as do zero metrics.
    to.hasLineHeight = from.lineHeight >= 1.0f;
    to.lineHeight = static_cast<int>(from.lineHeight);
    to.hasAscender = from.ascender != 0.0f;
    to.ascender = static_cast<int>(from.ascender);
    to.hasDescender = from.descender != 0.0f;
    to.descender = static_cast<int>(from.descender);
    to.baselineYOffset = static_cast<int>(from.baselineYOffset);
    to.characterWidthOffset = static_cast<int>(from.characterWidthOffset);
    to.shadowColor = from.shadowColor;
    to.shadowOffset = from.shadowOffset;
    to.hasShadow = from.shadowOffset.x != 0.0f || from.shadowOffset.y != 0.0f;
    to.mono = from.mono;
    to.gamma = from.gamma;
    return to;
}

}  // namespace

bool CRendererFontSource::GetFontDescription(const std::string& name, SGfxFontDescription& out) {
    IMorl* root = m_Root.Get();
    SFontDescription description;
    if (!root || !root->GetFontDescription(name, description)) return false;
    out = ToRendererDescription(description);
    return true;
}

std::string CRendererFontSource::MakeFontKey(const SGfxFontDescription& description) {
    IMorl* root = m_Root.Get();
    if (!root) return {};
    SFontDescription face;
    face.source = description.source;
    face.size = description.size;
    face.genSize = description.genSize;
    face.outlineSize = description.outlineSize;
    return root->MakeFontKey(face);
}

void CRendererFontSource::AddFontCharacters(const SGfxFontDescription& description, std::vector<uint32_t>& charset) {
    IMorl* root = m_Root.Get();
    if (!root) return;
    std::unordered_set<uint32_t> characters;
    // A face the game's texts gathered nothing for gets the root's default
    // set, the one every font is given when it is defined.
    if (!root->GetFontCharacters(description.source, description.genSize, description.outlineSize, characters))
        if (auto* morl = dynamic_cast<CMorl*>(root)) characters = morl->GetCharacterSet();
    charset.insert(charset.end(), characters.begin(), characters.end());
}

bool CRendererFontSource::IsEditorMode() {
    IMorl* root = m_Root.Get();
    return root && root->IsRunningInEditor();
}

bool CRendererAtlasSource::GetTextureInfo(const std::string& name, std::string& atlasName, float uv[4], bool& rotated,
                                          uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& width,
                                          uint32_t& height) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<IMorlAtlasManager> atlases = root ? root->GetAtlasManager() : nullptr;
    atlas_rect rect;
    if (!atlases || !atlases->GetTextureInfo(name, atlasName, rect, rotated, pixelWidth, pixelHeight, width, height))
        return false;
    uv[0] = rect.left, uv[1] = rect.top, uv[2] = rect.right, uv[3] = rect.bottom;
    return true;
}

namespace {

// A positive option replaces the limit; a present one that is not keeps it.
template <typename Value>
void ReadLimit(IConfig& config, const char* name, Value& limit, bool warn) {
    std::string text;
    if (!config.GetString(name, text)) return;
    double value = 0.0;
    if (config.GetDouble(name, value) && value >= 1.0 && value <= 1e9) {
        limit = static_cast<Value>(value);
        return;
    }
    if (!warn) return;
    LogWarning(__FILE__, __LINE__, "zk::InputLimitsFromOptions", 0,
               "Option %s=\"%s\" is not a positive number; the limit stays %g", name, text.c_str(),
               static_cast<double>(limit));
}

}  // namespace

SGfxInputLimits InputLimitsFromOptions(IConfig* config, bool warn) {
    SGfxInputLimits limits;
    if (!config) return limits;
    ReadLimit(*config, "MAX_MOVIE_WIDTH", limits.movieWidth, warn);
    ReadLimit(*config, "MAX_MOVIE_HEIGHT", limits.movieHeight, warn);
    ReadLimit(*config, "MAX_FONT_SIZE", limits.fontSize, warn);
    ReadLimit(*config, "MAX_GLYPH_SIZE", limits.glyphSide, warn);
    return limits;
}

bool CreateRenderer(IHost* host, IMorl* root) {
    std::string option;
    std::shared_ptr<IConfig> config = root ? root->GetConfig() : GetConfig();
    const bool present = config && config->GetString("RendererType", option);
    const SRendererTypeRow& row = FindRendererTypeRow(present ? &option : nullptr);
    const int type = row.type;
    const RendererCreateFunction factory = GetRendererFactory();
    if (!factory) {
        LogError(__FILE__, __LINE__, "zk::CreateRenderer", 0, "No renderer module is linked; running without one");
        SetRenderer(nullptr);
        return false;
    }
    SRendererSetup setup;
    setup.host = host;
    if (auto* morl = dynamic_cast<CMorl*>(root)) {
        const TRootLink<IMorl> link = morl->Link();
        // The root's file system of the moment, as the root hands it out.
        setup.files = std::make_shared<CRendererFileSource>([link] {
            IMorl* owner = link.Get();
            return owner ? owner->GetFileSystem() : std::shared_ptr<IFileSystem>();
        });
        setup.atlas = std::make_shared<CRendererAtlasSource>(link);
        setup.fonts = std::make_shared<CRendererFontSource>(link);
    }
    setup.type = type;
    setup.backEnd = row.backEnd;
    setup.limits = InputLimitsFromOptions(config.get());
    std::shared_ptr<IGfxRenderer> renderer = factory(setup);
    SetRenderer(renderer);
    if (!renderer) {
        LogError(__FILE__, __LINE__, "zk::CreateRenderer", 0, "Failed to create the renderer (type %d)", type);
        return false;
    }
    return true;
}

void ReleaseRenderer() {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    SetRenderer(nullptr);
    if (renderer) renderer->Finalize();
}

}  // namespace zk
