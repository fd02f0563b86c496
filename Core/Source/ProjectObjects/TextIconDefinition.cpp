// One text icon: its frames from an image or an animated image description,
// and its registration with the nearest text icons object above it.

#include "Core/Source/ImageLoaders/AnimatedImage.h"
#include "Core/Source/ProjectObjects/ProjectTextIcons.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

CProject_TextIcons* CTextIconDefinition::FindOwner() {
    HierarchyObjectPtr owner = FindAncestor(CProject_TextIcons::GetStaticTypeInfo());
    CHierarchyObject* object = CHierarchyObject::From(owner);
    return object ? static_cast<CProject_TextIcons*>(object) : nullptr;
}

void CTextIconDefinition::Register() {
    if (CProject_TextIcons* owner = FindOwner()) owner->AddIcon(rtti_pointer_cast<CTextIconDefinition>(GetSelf()));
}

void CTextIconDefinition::NotifyChanged() {
    if (CProject_TextIcons* owner = FindOwner()) owner->UpdateIcon(rtti_pointer_cast<CTextIconDefinition>(GetSelf()));
}

void CTextIconDefinition::Play() {
    if (CProject_TextIcons* owner = FindOwner()) owner->PlayIcon(rtti_pointer_cast<CTextIconDefinition>(GetSelf()));
}

void CTextIconDefinition::Unregister() {
    if (CProject_TextIcons* owner = FindOwner()) owner->RemoveIcon(rtti_pointer_cast<CTextIconDefinition>(GetSelf()));
}

void CTextIconDefinition::SetFramesFromAnimatedImage(const SAnimatedImage& image) {
    m_Frames.clear();
    m_ImageWidth = image.width;
    m_ImageHeight = image.height;
    for (const SAnimatedImageFrame& frame : image.frames) {
        // The description comes from a file: a frame that names no listed
        // source or reaches outside its source is not drawable.
        if (frame.sourceIndex < 0 || static_cast<size_t>(frame.sourceIndex) >= image.sources.size()) continue;
        const SImageSourceInfo& source = image.sources[static_cast<size_t>(frame.sourceIndex)];
        const int32_t x = frame.dx;
        const int32_t y = frame.dy;
        const int32_t width = frame.width;
        const int32_t height = frame.height;
        if (x < 0 || y < 0 || width <= 0 || height <= 0) continue;
        if (x + width > source.width || y + height > source.height) continue;
        STextIconFrame made;
        made.durationMs = frame.duration;
        made.texture = source.name;
        made.x = x;
        made.y = y;
        made.width = width;
        made.height = height;
        m_Frames.push_back(std::move(made));
    }
}

void CTextIconDefinition::LoadIconTexture(const std::string& fileName) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    std::vector<STextIconFrame> frames;
    int width = 0;
    int height = 0;
    bool found = false;
    // The renderer draws an animated description as one picture: its
    // frames come from the description itself.
    const bool description = EndsWith(ToLower(fileName), ".morlimage");
    if (!fileName.empty() && !description && renderer->GetTextureSize(fileName, width, height) && width != 0 &&
        height != 0) {
        STextIconFrame frame;
        frame.texture = fileName;
        frame.width = width;
        frame.height = height;
        m_Frames.assign(1, frame);
        m_ImageWidth = width;
        m_ImageHeight = height;
        found = true;
    } else if (SImageSourceInfo source; !fileName.empty() && !description && GetImageSourceInfo(fileName, source) &&
                                        source.width != 0 && source.height != 0) {
        // A renderer that keeps no pictures (the null one) cannot measure
        // the image: its file tells the size.
        STextIconFrame frame;
        frame.texture = fileName;
        frame.width = source.width;
        frame.height = source.height;
        m_Frames.assign(1, frame);
        m_ImageWidth = source.width;
        m_ImageHeight = source.height;
        found = true;
    } else {
        SAnimatedImage image;
        if (!fileName.empty() && LoadAnimatedImage(fileName, image)) {
            SetFramesFromAnimatedImage(image);
            found = !m_Frames.empty();
        }
    }
    if (!found) {
        m_Texture.clear();
        m_ImageWidth = m_ImageHeight = 0;
        m_Frames.clear();
        return;
    }
    m_Texture = fileName;
}

bool CTextIconDefinition::Rename(const std::string& name) {
    Unregister();
    const bool renamed = CHierarchyObject::Rename(name);
    Register();
    return renamed;
}

void CTextIconDefinition::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    Unregister();
    CHierarchyObject::OnParentMoved(movedObject, depth);
    Register();
}

std::shared_ptr<IProperty> CTextIconDefinition::CreateProperty(const std::shared_ptr<CClassField>& field) {
    return CHierarchyObject::CreateProperty(field);
}

void CTextIconDefinition::Uninitialize() {
    Unregister();
    CHierarchyObject::Uninitialize();
}

void CTextIconDefinition::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (loading) return;
    m_IconInitialized = true;
    Register();
}

void CTextIconDefinition::OnLoad() {
    CHierarchyObject::OnLoad();
    m_IconInitialized = true;
    LoadIconTexture(m_Texture);
    Register();
}

void CTextIconDefinition::SetParent(const HierarchyObjectPtr& parent) {
    if (m_IconInitialized) Unregister();
    CHierarchyObject::SetParent(parent);
    if (m_IconInitialized) Register();
}

void CTextIconDefinition::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (s_TextureField.Is(field)) {
        const std::string asked = m_Texture;
        LoadIconTexture(asked);
        if (m_Texture != asked) FirePropertyChange(s_TextureField.Get());
        NotifyChanged();
    } else if (s_BaseLineField.Is(field)) {
        NotifyChanged();
    }
}

}  // namespace zk
