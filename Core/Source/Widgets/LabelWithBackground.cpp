#include "Core/Source/Widgets/LabelWithBackground.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CLabelWithBackground, CLabel, 0)

namespace {

CFieldRef g_backgroundTextureField;
CFieldRef g_adjustBackgroundField;
CFieldRef g_perTextLineField;
CFieldRef g_backgroundOffsetField;
CFieldRef g_alphaMultiplierField;

void RememberBackgroundField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CLabelWithBackground::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLabelWithBackground;
    FieldTable<C> fields(type);
    FieldDeclaration texture =
        fields.Field(kBackgroundTextureField.c_str(), &C::m_BackgroundTexture, kFieldResourceName);
    texture.FileFilter(kImageFileFilter);
    RememberBackgroundField(texture, g_backgroundTextureField);
    RememberBackgroundField(
        fields.Bit(kAdjustBackgroundToTextSizeField.c_str(), &C::m_BoolFields, kAdjustBackgroundToTextSizeBit),
        g_adjustBackgroundField);
    RememberBackgroundField(
        fields.Bit(kBackgroundPerTextLineField.c_str(), &C::m_BoolFields, kBackgroundPerTextLineBit),
        g_perTextLineField);
    RememberBackgroundField(fields.Field(kBackgroundOffsetField.c_str(), &C::m_BackgroundOffset),
                            g_backgroundOffsetField);
    RememberBackgroundField(fields.Field(kBackgroundAlphaMultiplierField.c_str(), &C::m_BackgroundAlphaMultiplier),
                            g_alphaMultiplierField);
    return true;
}

std::shared_ptr<CClassField> CLabelWithBackground::GetBackgroundTextureField() {
    return g_backgroundTextureField.Get();
}

void CLabelWithBackground::SetBackgroundTexture(const std::string& name) {
    if (name == m_BackgroundTexture) return;
    m_BackgroundTexture = name;
    FirePropertyChange(g_backgroundTextureField.Get());
}

color CLabelWithBackground::BackgroundColor() {
    color tint = GetColorAbsolute();
    tint.a *= m_BackgroundAlphaMultiplier;
    return tint;
}

void CLabelWithBackground::MoveLastGfxToFront() {
    if (m_Gfx.size() < 2) return;
    std::vector<std::shared_ptr<IGfxObject2D>>& list = m_Gfx.Edit();
    std::rotate(list.begin(), list.end() - 1, list.end());
    RefreshGfx(false);
}

bool CLabelWithBackground::CreateBackgrounds(unsigned count) {
    while (m_Backgrounds.size() > count) {
        RemoveImage2D(m_Backgrounds.back());
        m_Backgrounds.pop_back();
    }
    while (m_Backgrounds.size() < count) {
        std::shared_ptr<IGfxImage2D> image = AddImage2D();
        if (!image) return false;
        MoveLastGfxToFront();
        m_Backgrounds.push_back(image);
        image->SetAlphaMode(kBackgroundAlphaMode);
    }
    const color tint = BackgroundColor();
    const bool visible = IsVisible();
    for (const std::shared_ptr<IGfxImage2D>& background : m_Backgrounds) {
        background->SetColor(tint);
        background->SetTextureName(m_BackgroundTexture);
        background->SetVisible(visible);
    }
    return true;
}

float CLabelWithBackground::WidestLineWidth() const {
    float widest = 0.0f;
    for (const std::shared_ptr<IGfxText2D>& line : m_Lines)
        if (line) widest = std::max(widest, line->GetTextWidth());
    return widest;
}

void CLabelWithBackground::PlaceBackground(unsigned index, unsigned line, float width, float height) {
    const vec2& offset = m_BackgroundOffset;
    IGfxImage2D& background = *m_Backgrounds[index];
    background.SetSize(width + 2.0f * offset.x, height + 2.0f * offset.y);
    background.SetTransform(
        Matrix4::MakeTranslation(GetLineOffsetX(line) - offset.x, GetLineOffsetY(line) - offset.y, 0.0f));
}

void CLabelWithBackground::UpdateBackground() {
    if (m_BackgroundTexture.empty()) {
        CreateBackgrounds(0);
        return;
    }
    const bool perLine = (m_BoolFields & kBackgroundPerTextLineBit) != 0;
    const bool fitText = (m_BoolFields & kAdjustBackgroundToTextSizeBit) != 0;
    const unsigned count = perLine ? static_cast<unsigned>(m_Lines.size()) : 1u;
    if (!CreateBackgrounds(count)) return;
    if (perLine) {
        const float height = GetLineHeight();
        for (unsigned i = 0; i < count; ++i) {
            const float width = fitText && m_Lines[i] ? m_Lines[i]->GetTextWidth() : m_Width;
            PlaceBackground(i, i, width, height);
        }
        return;
    }
    const float lineHeight = GetLineHeight();
    const float height = lineHeight > 0.0f ? lineHeight : m_Height;
    PlaceBackground(0, 0, fitText ? WidestLineWidth() : m_Width, height);
}

void CLabelWithBackground::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CLabel::OnPropertyChange(field);
    if (g_backgroundTextureField.Is(field) || g_adjustBackgroundField.Is(field) || g_perTextLineField.Is(field) ||
        g_backgroundOffsetField.Is(field) || g_alphaMultiplierField.Is(field))
        UpdateBackground();
}

void CLabelWithBackground::OnLinesPositioned() {
    CLabel::OnLinesPositioned();
    UpdateBackground();
}

void CLabelWithBackground::UpdateGfxColor() {
    CLabel::UpdateGfxColor();
    const color tint = BackgroundColor();
    for (const std::shared_ptr<IGfxImage2D>& background : m_Backgrounds)
        if (background) background->SetColor(tint);
}

void CLabelWithBackground::Uninitialize() {
    CreateBackgrounds(0);
    CLabel::Uninitialize();
}

}  // namespace zk
