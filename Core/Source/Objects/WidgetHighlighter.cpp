#include "Core/Source/Objects/WidgetHighlighter.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kWobbleSpeed = 10.0f;  // radians per second
// Widgets up to this size on screen grow to the scale limit; larger ones
// less, down to no growth at kNoGrowthSize, but never below kLeastMaxScale.
constexpr float kFullGrowthSize = 60.0f;
constexpr float kNoGrowthSize = 250.0f;
constexpr float kLeastMaxScale = 1.05f;
// The outline's growth per side, in screen units, and its limits as a part
// of the widget's size.
constexpr float kOutlineGrowth = 6.0f;

void DropImage(CWidget& widget, std::shared_ptr<IGfxImage2D>& image) {
    if (!image) return;
    if (std::shared_ptr<IGfxScene2D> scene = widget.GetGfxScene()) scene->RemoveObject(image);
    widget.RemoveImage2D(image);
    image.reset();
}

}  // namespace

CWidgetHighlighter::CWidgetHighlighter(const std::shared_ptr<CWidget>& widget, const SHighlighterSettings& settings)
    : m_Widget(widget), m_Settings(settings), m_PulseAlpha(settings.BaseAlpha) {
    if (!widget) return;
    const float screenSize = MeasureScreenSize(*widget);
    m_TextureName = GetWidgetTextureName();
    if (screenSize > 0.0f && !m_TextureName.empty()) MakeImages(*widget, screenSize);
    m_Growing = true;
    if (m_Settings.Transform) {
        m_SavedScale = widget->GetScale();
        m_SavedRotation = widget->GetRotation();
    }
}

CWidgetHighlighter::~CWidgetHighlighter() {
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return;
    DropImage(*widget, m_CopyImage);
    DropImage(*widget, m_GlowImage);
    DropImage(*widget, m_OutlineImage);
    if (m_Settings.Transform) {
        widget->SetScale(m_SavedScale);
        widget->SetRotation(m_SavedRotation);
    }
}

float CWidgetHighlighter::MeasureScreenSize(CWidget& widget) {
    const std::shared_ptr<CBaseScene2D> scene = widget.FindParentScene();
    if (!scene) return 0.0f;
    const vec2 size =
        widget.LocalToGlobalVector(vec2{std::max(widget.GetWidth(), 1.0f), std::max(widget.GetHeight(), 1.0f)});
    const auto [screenWidth, screenHeight] = GetProjectScreenSize();
    const vec2& view = scene->GetViewSize();
    const float onScreen = std::max(std::fabs(size.x / static_cast<float>(std::max(screenWidth, 1)) * view.x),
                                    std::fabs(size.y / static_cast<float>(std::max(screenHeight, 1)) * view.y));
    const float limit = m_Settings.ScaleLimit;
    const float falling = 1.0f + (limit - 1.0f) * (kNoGrowthSize - onScreen) / (kNoGrowthSize - kFullGrowthSize);
    m_MaxScale = std::max(kLeastMaxScale, std::min(limit, falling));
    return onScreen;
}

std::shared_ptr<IGfxImage2D> CWidgetHighlighter::AddImage(CWidget& widget, int32_t alphaMode, const color& tint) {
    std::shared_ptr<IGfxImage2D> image = widget.AddImage2D();
    if (!image) return image;  // no renderer
    image->SetTextureName(m_TextureName);
    image->SetAlphaMode(alphaMode);
    image->SetSize(widget.GetWidth(), widget.GetHeight());
    image->SetColor(tint);
    // A panel's texture rectangle, else the whole texture.
    const CPanel* panel = widget.IsKindOf(CPanel::s_classTypeInfoRaw) ? static_cast<const CPanel*>(&widget) : nullptr;
    const SUVRect rect = panel ? panel->GetUVRect() : SUVRect{};
    image->SetUVRect(rect.left, rect.top, rect.right, rect.bottom);
    image->SetTiled(panel && panel->IsTextureTiled());
    image->SetVisible(widget.IsVisible());
    return image;
}

void CWidgetHighlighter::MakeImages(CWidget& widget, float screenSize) {
    const color tint = widget.GetColorAbsolute();
    const color black{0.0f, 0.0f, 0.0f, widget.GetColor().a};
    m_CopyImage = AddImage(widget, GetWidgetAlphaBlendMode(), tint);
    m_GlowImage = AddImage(widget, kAlphaAdditive, black);
    m_OutlineImage = AddImage(widget, kAlphaAdditive, black);
    if (!m_OutlineImage) return;
    // Both sides grow by the same length; the outline stays centred.
    const float width = std::max(widget.GetWidth(), 1.0f);
    const float height = std::max(widget.GetHeight(), 1.0f);
    const float growth = std::clamp(kOutlineGrowth / screenSize, 0.001f, 0.1f);
    const float grownWidth = (1.0f + growth * std::max(height / width, 1.0f)) * width;
    const float grownHeight = (1.0f + growth * std::max(width / height, 1.0f)) * height;
    m_OutlineImage->SetSize(grownWidth, grownHeight);
    matrix4 offset;
    offset.m[12] = -(grownWidth - width) * 0.5f;
    offset.m[13] = -(grownHeight - height) * 0.5f;
    m_OutlineImage->SetTransform(offset);
}

void CWidgetHighlighter::StartGrowing() {
    m_Growing = true;
    m_Shrinking = false;
}

void CWidgetHighlighter::StartShrinking() {
    m_Growing = false;
    m_Shrinking = true;
}

float CWidgetHighlighter::GetRemainingTime() const {
    return (m_Scale - 1.0f) / (m_MaxScale - 1.0f) * m_Settings.RampTime;
}

void CWidgetHighlighter::StepScale(float dt) {
    // A ramp of no time jumps to its end.
    const float step = m_Settings.RampTime > 0.0f ? (m_MaxScale - 1.0f) * dt / m_Settings.RampTime : m_MaxScale - 1.0f;
    if (m_Growing) {
        m_Scale += step;
        if (m_Scale >= m_MaxScale) {
            m_Scale = m_MaxScale;
            m_Growing = false;
        }
    } else if (m_Shrinking) {
        m_Scale -= step;
        if (m_Scale <= 1.0f) {
            m_Scale = 1.0f;
            m_Shrinking = false;
        }
    }
}

void CWidgetHighlighter::Update(float dt) {
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return;
    const float phase = m_PulsePhase + dt;
    m_PulsePhase = phase - std::floor(phase);
    m_PulseAlpha = m_Settings.Pulse
                       ? m_Settings.BaseAlpha * (0.4f + 0.6f * std::sin(std::numbers::pi_v<float> * m_PulsePhase))
                       : m_Settings.BaseAlpha;
    m_WobbleAngle += kWobbleSpeed * dt;
    if (m_WobbleAngle > kTwoPi) m_WobbleAngle -= kTwoPi;
    const float wobble = m_Settings.WobbleAmplitude * std::sin(m_WobbleAngle);
    StepScale(dt);
    if (m_Settings.Transform) {
        widget->SetScale(vec2{m_SavedScale.x * m_Scale, m_SavedScale.y * m_Scale});
        widget->SetRotation(m_SavedRotation + wobble);
    }
    // Brings the drawables' colours up to date first, so that the widget's
    // colour does not overwrite the glow's before it is drawn.
    widget->GetColorAbsolute();
    const float glow =
        m_Settings.Pulse ? (m_Scale - 1.0f) / (m_MaxScale - 1.0f) * widget->GetColor().a * m_PulseAlpha : m_PulseAlpha;
    if (m_GlowImage) m_GlowImage->SetColor(color{1.0f, 1.0f, 1.0f, glow});
    if (m_OutlineImage) {
        const color& outline = m_Settings.OutlineColor;
        m_OutlineImage->SetColor(color{outline.r, outline.g, outline.b, glow});
    }
}

bool CWidgetHighlighter::MatchesWidgetTexture() const { return m_TextureName == GetWidgetTextureName(); }

std::string CWidgetHighlighter::GetWidgetTextureName() const {
    std::string name;
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return name;
    if (std::shared_ptr<IProperty> property = widget->GetPropertyByName(kTextureNameField)) property->GetString(name);
    return name;
}

int32_t CWidgetHighlighter::GetWidgetAlphaBlendMode() const {
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    std::shared_ptr<IProperty> property = widget ? widget->GetPropertyByName(kAlphaBlendModeField) : nullptr;
    if (!property) return kAlphaBlended;
    uint32_t mode = kAlphaBlended;
    property->GetUInt32(mode);
    return static_cast<int32_t>(mode);
}

}  // namespace zk
