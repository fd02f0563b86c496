// Classes: CXlivePlayerPresentation

#include "Core/Source/GameObjects/UserPresentation/PlayerPresentation.h"

#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CXlivePlayerPresentation, CHierarchyObject, 0)

bool CXlivePlayerPresentation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CXlivePlayerPresentation;
    FieldTable<C> fields(type);
    fields.Field("Name Label", &C::m_NameLabel);
    fields.Field("Picture Panel", &C::m_PicturePanel);
    return true;
}

CXlivePlayerPresentation::~CXlivePlayerPresentation() = default;

void CXlivePlayerPresentation::AddPicture(const PictureEntryPtr& entry) {
    if (entry && std::find(m_PendingPictures.begin(), m_PendingPictures.end(), entry) == m_PendingPictures.end())
        m_PendingPictures.push_back(entry);
}

void CXlivePlayerPresentation::PresentPicture(const PictureEntryPtr& entry) {
    if (!entry) return;
    // A picture already shown or waiting in the chain keeps its place.
    SPictureEntry* last = m_CurrentPicture.get();
    for (size_t steps = 0; last && last != entry.get() && last->replacement && steps <= m_PendingPictures.size();
         ++steps)
        last = last->replacement.get();
    if (last != entry.get()) {
        // It becomes the newest: what it named before (a picture presented
        // again after it was retired) is stale, and keeping it could close
        // the chain into a loop.
        entry->replacement.reset();
        if (last)
            last->replacement = entry;
        else
            m_CurrentPicture = entry;
    }
    AddPicture(entry);
}

void CXlivePlayerPresentation::RefreshPresentation() {
    if (std::shared_ptr<CBaseLabel> label = m_NameLabel.lock()) label->SetCaption(std::string());
    if (std::shared_ptr<CPanel> panel = m_PicturePanel.lock()) panel->SetVisible(false);
}

void CXlivePlayerPresentation::DestroyImage(const PictureEntryPtr& entry) {
    if (!entry) return;
    // Uninitialize comes here after the hierarchy links are gone: the
    // engine's renderer is then reached without the root.
    IMorl* root = GetCore();
    if (std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : GetRenderer())
        renderer->UnbindTexture(entry->textureName);
    entry->texture.reset();
    LogMessage(__FILE__, __LINE__, "zk::PlayerPresentation::DestroyImage", 1,
               "PlayerPresentation: Texture \"%s\" destroyed.", entry->textureName.c_str());
    const auto found = std::find(m_PendingPictures.begin(), m_PendingPictures.end(), entry);
    if (found != m_PendingPictures.end()) m_PendingPictures.erase(found);
}

bool CXlivePlayerPresentation::ValidateTexture(IGfxRenderer& renderer, SPictureEntry& entry) {
    Profiler::ScopedSample sample("PlayerPresentation::ValidateTexture");
    if (entry.failed) return true;
    if (entry.texture && !entry.texture->IsLoaded()) {
        LogMessage(__FILE__, __LINE__, "zk::PlayerPresentation::ValidateTexture", 1,
                   "PlayerPresentation: Releasing damaged \"%s\" texture.", entry.textureName.c_str());
        entry.texture.reset();
        renderer.UnbindTexture(entry.textureName);
        entry.attemptsLeft = m_UploadAttempts;
        entry.reuploadRequested = true;
    }
    if (entry.texture && !entry.reuploadRequested) return true;
    std::vector<uint8_t> pixels;
    if (!DecodePicture(entry, pixels)) return false;
    std::shared_ptr<IGfxImage> texture =
        renderer.CreateImageFromRgba(entry.textureName, pixels.data(), entry.width, entry.height);
    if (texture) {
        LogMessage(__FILE__, __LINE__, "zk::PlayerPresentation::ValidateTexture", 1,
                   "PlayerPresentation: Texture \"%s\" uploaded.", entry.textureName.c_str());
        entry.texture = std::move(texture);
        entry.reuploadRequested = false;
        return true;
    }
    entry.texture.reset();
    if (--entry.attemptsLeft >= 1) return true;
    // Given up once: trying again every frame would only repeat the failure
    // and its log line.
    entry.reuploadRequested = false;
    entry.attemptsLeft = 0;
    entry.failed = true;
    LogError(__FILE__, __LINE__, "zk::PlayerPresentation::ValidateTexture", 1,
             "PlayerPresentation: Failed to upload texture \"%s\".", entry.textureName.c_str());
    return true;
}

void CXlivePlayerPresentation::ValidateTextures() {
    // Every frame of every presentation comes here, almost always with
    // nothing listed: such a pass would only cost its sample and lookups.
    if (m_PendingPictures.empty()) return;
    Profiler::ScopedSample sample("PlayerPresentation::ValidateTextures");
    IMorl* root = GetCore();
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    if (!renderer) return;
    bool removed = false;
    for (size_t index = 0; index < m_PendingPictures.size();) {
        const PictureEntryPtr entry = m_PendingPictures[index];
        if (ValidateTexture(*renderer, *entry)) {
            ++index;
            continue;
        }
        // Damaged picture data: the entry goes, and a picture waiting to
        // replace it takes its place.
        m_PendingPictures.erase(m_PendingPictures.begin() + std::ptrdiff_t(index));
        if (entry == m_CurrentPicture) m_CurrentPicture = entry->replacement;
        // The chain closes over the gap, or the picture it led to would
        // never take over.
        for (const PictureEntryPtr& other : m_PendingPictures)
            if (other->replacement == entry) other->replacement = entry->replacement;
        removed = true;
    }
    for (size_t index = 0; index < m_PendingPictures.size();) {
        const PictureEntryPtr entry = m_PendingPictures[index];
        if (!entry->replacement || !entry->replacement->texture) {
            ++index;
            continue;
        }
        m_PendingPictures.erase(m_PendingPictures.begin() + std::ptrdiff_t(index));
        if (entry == m_CurrentPicture) m_CurrentPicture = entry->replacement;
        removed = true;
    }
    if (removed) RefreshPresentation();
}

void CXlivePlayerPresentation::PreRender() {
    ValidateTextures();
    CHierarchyObject::PreRender();
}

void CXlivePlayerPresentation::Uninitialize() {
    CHierarchyObject::Uninitialize();
    if (m_CurrentPicture) {
        DestroyImage(m_CurrentPicture);
        m_CurrentPicture.reset();
    }
    RefreshPresentation();
}

}  // namespace zk
