#include "Core/Source/Cursor/CursorObject.h"

#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCursorObject, CHierarchyObject2D, 0)

CCursorObject::CCursorObject() noexcept { SetRenderLayer(kCursorRenderLayer); }

std::shared_ptr<IGfxImage2D> CCursorObject::FindImage(const std::string& name) {
    if (name.empty()) return nullptr;
    auto cached = m_ImageCache.find(name);
    if (cached != m_ImageCache.end()) return cached->second;
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    bool found = fileSystem && fileSystem->HasFile(name);
    if (!found) {
        std::shared_ptr<IMorlAtlasManager> atlases = GetAtlasManager();
        found = atlases && atlases->HasTexture(name);
    }
    if (!found) {
        ZK_LOG_ERROR(0, "Failed to load cursor image: %s", name.c_str());
        return nullptr;
    }
    std::shared_ptr<IGfxImage2D> image = AddImage2D();
    if (!image) return nullptr;
    image->SetTextureName(name);
    image->SetVisible(false);
    m_ImageCache[name] = image;
    return image;
}

bool CCursorObject::LoadImage(const std::string& name, const vec2& hotSpot, const vec2& scale, float rotation,
                              const color& tint) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (name.empty()) {
        if (renderer) renderer->SetOverlayObject(nullptr);
        return false;
    }
    if (m_CurrentImage) m_CurrentImage->SetVisible(false);
    m_CurrentImage = FindImage(name);
    if (renderer) renderer->SetOverlayObject(m_CurrentImage);
    if (!m_CurrentImage) return false;
    m_ImageSize = {m_CurrentImage->GetImageWidth(), m_CurrentImage->GetImageHeight()};
    m_CurrentImage->SetSize(m_ImageSize.x, m_ImageSize.y);
    m_CurrentImage->SetVisible(m_CursorVisible);
    m_CurrentImage->SetColor(tint);
    SetPivot(
        {float(int(hotSpot.x + m_ImageSize.x / 2.0f + 0.5f)), float(int(hotSpot.y + m_ImageSize.y / 2.0f + 0.5f))});
    SetScale(scale);
    SetRotationAbsolute(rotation);
    return true;
}

void CCursorObject::FollowPointer() {
    std::shared_ptr<IInput> input = GetInput();
    if (!input) return;
    const vec2 pointer = input->GetPointerPosition();
    IInputPositionsTransformer* transformer = input->GetPositionsTransformer();
    const vec2 offset = transformer ? transformer->GetOffset() : vec2{};
    const vec2 scale = transformer ? transformer->GetScale() : vec2{1.0f, 1.0f};
    SetPositionAbsolute({offset.x + pointer.x / scale.x, offset.y + pointer.y / scale.y});
}

void CCursorObject::SetVisible(bool visible) {
    m_CursorVisible = visible;
    if (m_CurrentImage) m_CurrentImage->SetVisible(visible);
    if (visible) FollowPointer();
}

void CCursorObject::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject2D::Initialize(hierarchy);
    if (hierarchy && hierarchy->IsEditorMode()) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(-1, "Default");
}

void CCursorObject::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) {
        const vec2& pivot = GetPivot();
        renderer->SetOverlayOffset({int32_t(pivot.x), int32_t(pivot.y)});
    }
}

void CCursorObject::PreRender() {
    CHierarchyObject2D::PreRender();
    if (m_CursorVisible)
        if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->SetOverlayObject(m_CurrentImage);
    FollowPointer();
}

}  // namespace zk
