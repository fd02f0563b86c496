// CTextureOverlay: its fields, the image drawable and the colour check.

#include "Core/Source/Objects/TextureOverlay.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CTextureOverlay, CHierarchyObject2D, 0)

namespace {

// The shared first part of the four rectangle fields' names.
const std::string kTextureOverlayCoordsName = "Coords";

CFieldRef g_textureOverlayTextureName;
CFieldRef g_textureOverlayBlendMode;
CFieldRef g_textureOverlayColorTexture;
CFieldRef g_textureOverlayCoords[4];

// The phase of FadeTest, one for the whole process.
float g_textureOverlayFadePhase = 0.0f;

void RememberTextureOverlayField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CTextureOverlay::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTextureOverlay;
    FieldTable<C> fields(type);
    FieldDeclaration texture = fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter).Description("Name of the image file to be used as a texture for this object.");
    FieldDeclaration blend = fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues);
    blend.Description("The texture will blend with the background using the selected method.");
    FieldDeclaration colorTexture = fields.Field("Color texture", &C::m_ColorTexture, kFieldResourceName);
    colorTexture.FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a color texture for this object.");
    RememberTextureOverlayField(texture, g_textureOverlayTextureName);
    RememberTextureOverlayField(blend, g_textureOverlayBlendMode);
    RememberTextureOverlayField(colorTexture, g_textureOverlayColorTexture);
    const std::pair<const char*, float C::*> coords[4] = {{" (Top)", &C::m_CoordsTop},
                                                          {" (Bottom)", &C::m_CoordsBottom},
                                                          {" (Left)", &C::m_CoordsLeft},
                                                          {" (Right)", &C::m_CoordsRight}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = kTextureOverlayCoordsName + coords[i].first;
        FieldDeclaration field = fields.Field(name.c_str(), coords[i].second);
        field.Description("Texture coordinates").Precision(4).Step(0.05f);
        RememberTextureOverlayField(field, g_textureOverlayCoords[i]);
    }
    DeclareFunction(type, "FadeTest", &C::FadeTest);
    return true;
}

CTextureOverlay::~CTextureOverlay() {
    m_Image.reset();
    m_TextureName.clear();
    m_ColorTexture.clear();
}

void CTextureOverlay::ApplyCoords() {
    const float* rect = GetCoords();
    m_Image->SetUVRect(rect[0], rect[1], rect[2], rect[3]);
}

void CTextureOverlay::RefreshImage() {
    if (!m_Image) return;
    m_Image->SetSize(GetWidth(), GetHeight());
    m_Image->SetTextureName(m_TextureName);
    m_Image->SetVisible(IsVisible());
    m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    ApplyCoords();
    m_Image->SetColor(GetColorAbsolute());
}

void CTextureOverlay::FadeTest() {
    g_textureOverlayFadePhase += kFadeTestStep;
    const float level = std::fabs(std::sin(g_textureOverlayFadePhase));
    if (std::shared_ptr<IProperty> property = FindProperty("Color", std::string()))
        property->SetColor(color{level, level, level, level});
}

void CTextureOverlay::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject2D::Initialize(hierarchy);
    m_Image = AddImage2D();
}

void CTextureOverlay::Uninitialize() {
    CHierarchyObject2D::Uninitialize();
    m_Image.reset();
}

void CTextureOverlay::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    if (!loading) RefreshImage();
}

void CTextureOverlay::OnLoad() {
    CHierarchyObject2D::OnLoad();
    RefreshImage();
}

void CTextureOverlay::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
    if (!m_Image || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) {
        m_Image->SetSize(GetWidth(), GetHeight());
    } else if (g_textureOverlayTextureName.Is(field)) {
        m_Image->SetTextureName(m_TextureName);
    } else if (g_textureOverlayBlendMode.Is(field)) {
        m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    } else if (field == GetColorField()) {
        m_Image->SetColor(GetColorAbsolute());
    } else if (g_textureOverlayColorTexture.Is(field)) {
        LogWarning(__FILE__, __LINE__, "zk::CTextureOverlay::OnPropertyChange", 0, "SetColorTexture is deprecated!");
    } else {
        for (const CFieldRef& coord : g_textureOverlayCoords)
            if (coord.Is(field)) {
                ApplyCoords();
                break;
            }
    }
}

void CTextureOverlay::OnVisibilityChange() {
    if (m_Image) m_Image->SetVisible(IsVisible());
}

void CTextureOverlay::UpdateGfxColor() {
    CHierarchyObject2D::UpdateGfxColor();
    if (m_Image) m_Image->SetColor(GetColorAbsolute());
}

}  // namespace zk
