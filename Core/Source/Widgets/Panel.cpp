#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CPanel, CWidget, 0)

namespace {

const char* const kPanelAnimatedNote =
    "If the texture used in this object is animated (e.g. stop motion <i>.morlimage</i> file), ";

CFieldRef g_panelTextureNameField;
CFieldRef g_panelAlphaBlendModeField;
CFieldRef g_panelLoopedField;
CFieldRef g_panelAutostartField;
CFieldRef g_panelPreviewFrameField;

void RememberPanelField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

std::string DescribeAnimated(const char* tail) { return std::string(kPanelAnimatedNote) + tail; }

bool IsWholeCoordinate(float value) { return value == std::floor(value); }
bool IsWholeCoordinate(const vec2& value) { return IsWholeCoordinate(value.x) && IsWholeCoordinate(value.y); }

// The editor check's report: a title and a text about the object.
void ReportPanelCheck(const char* title, const std::string& text) { ZK_LOG_WARNING(0, "%s: %s", title, text.c_str()); }

}  // namespace

bool CPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPanel;
    FieldTable<C> fields(type);
    fields.Category("Graphics");
    FieldDeclaration textureName = fields.Field(::zk::kTextureNameField.c_str(), &C::m_TextureName, kFieldResourceName);
    textureName.FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a texture for this object.");
    FieldDeclaration blendMode =
        fields.Field(::zk::kAlphaBlendModeField.c_str(), &C::m_AlphaBlendMode, kFieldNamedValues);
    blendMode.DropDown(nullptr).Description("The texture will blend with the background using the selected method.");
    FieldDeclaration previewFrame = fields.Field("Preview Frame", &C::m_PreviewFrame);
    previewFrame.Description(DescribeAnimated("the frame specified by this number is used for previews.").c_str());
    FieldDeclaration looped = fields.Bit("Looped", &C::m_BoolFields, kLoopedBit);
    looped.Description(DescribeAnimated("selecting this flag will make it play in an endless loop.").c_str());
    FieldDeclaration autostart = fields.Bit("Autostart", &C::m_BoolFields, kAutostartBit);
    autostart.Description(DescribeAnimated("selecting this flag will make it play automatically.").c_str());
    fields.Bit("Autostart Once", &C::m_BoolFields, kAutostartOnceBit)
        .Description("Select to clear autostart flag after first invoke.");
    for (const char* event : {"OnPlay", "OnEnd", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    fields.Category("");
    fields.Field("Duration Ratio", &C::m_DurationRatio, kFieldFlag1);

    RememberPanelField(textureName, g_panelTextureNameField);
    RememberPanelField(blendMode, g_panelAlphaBlendModeField);
    RememberPanelField(looped, g_panelLoopedField);
    RememberPanelField(autostart, g_panelAutostartField);
    RememberPanelField(previewFrame, g_panelPreviewFrameField);
    DeclareAnimationBindings(type);
    return true;
}

std::shared_ptr<CClassField> CPanel::GetTextureNameField() { return g_panelTextureNameField.Get(); }
std::shared_ptr<CClassField> CPanel::GetAlphaBlendModeField() { return g_panelAlphaBlendModeField.Get(); }
std::shared_ptr<CClassField> CPanel::GetLoopedField() { return g_panelLoopedField.Get(); }
std::shared_ptr<CClassField> CPanel::GetAutostartField() { return g_panelAutostartField.Get(); }

CPanel::~CPanel() {
    m_Image.reset();
    m_TextureName.clear();
}

void CPanel::SetTextureName(const std::string& name) {
    if (name == m_TextureName) return;
    m_TextureName = name;
    FirePropertyChange(g_panelTextureNameField.Get());
}

void CPanel::SetAlphaMode(uint32_t mode) {
    if (mode == m_AlphaBlendMode) return;
    m_AlphaBlendMode = mode;
    FirePropertyChange(g_panelAlphaBlendModeField.Get());
}

void CPanel::ApplyCreationDefaults() {
    if (GetClassName() != "CPanel") return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CPanel::ApplyImageSize() {
    if (m_Image) m_Image->SetSize(GetWidth(), GetHeight());
}

std::string CPanel::ResolveTextureName() const {
    std::string resolved;
    IMorl* root = GetCore();
    if (root && root->ResolveMovieFile(m_TextureName, resolved, kMovieByDevice)) return resolved;
    return m_TextureName;
}

bool CPanel::EnsureImage() {
    if (!m_Image) m_Image = AddImage2D();
    return m_Image != nullptr;
}

void CPanel::RefreshImage() {
    const std::string resolved = ResolveTextureName();
    if (resolved.empty() || !EnsureImage()) return;
    const SUVRect uv = GetUVRect();
    m_Image->SetTextureName(resolved);
    m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    m_Image->SetColor(GetColorAbsolute());
    ApplyImageSize();
    m_Image->SetUVRect(uv.left, uv.top, uv.right, uv.bottom);
    m_Image->SetVisible(IsVisible());
    m_Image->SetAnimationFrame(static_cast<int>(m_PreviewFrame));
    m_Image->SetTiled(IsTextureTiled());
    ApplySavedAnimationState();
    m_PreviewFrame = static_cast<uint32_t>(m_Image->GetAnimationFrame());
}

void CPanel::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) RefreshImage();
}

void CPanel::OnLoad() {
    CWidget::OnLoad();
    RefreshImage();
}

void CPanel::OnTextureNameChanged() {
    const std::string resolved = ResolveTextureName();
    if (resolved.empty()) {
        if (m_Image) RemoveImage2D(m_Image);
        m_Image.reset();
        return;
    }
    if (m_Image) {
        m_Image->SetTextureName(resolved);
        return;
    }
    if (!EnsureImage()) return;
    const SUVRect uv = GetUVRect();
    m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    m_Image->SetColor(GetColorAbsolute());
    ApplyImageSize();
    m_Image->SetTextureName(resolved);
    m_Image->SetUVRect(uv.left, uv.top, uv.right, uv.bottom);
    m_Image->SetVisible(IsVisible());
    m_Image->SetAnimationFrame(static_cast<int>(m_PreviewFrame));
    m_PreviewFrame = static_cast<uint32_t>(m_Image->GetAnimationFrame());
    m_Image->SetTiled(IsTextureTiled());
}

void CPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (g_panelTextureNameField.Is(field)) OnTextureNameChanged();
    if (!m_Image || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) {
        ApplyImageSize();
    } else if (g_panelAlphaBlendModeField.Is(field)) {
        m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    } else if (g_panelPreviewFrameField.Is(field)) {
        m_Image->SetAnimationFrame(static_cast<int>(m_PreviewFrame));
        m_PreviewFrame = static_cast<uint32_t>(m_Image->GetAnimationFrame());
    } else if (g_panelLoopedField.Is(field)) {
        m_Image->SetAnimationLooped(IsLooped());
    }
}

void CPanel::StartHighlighter(bool transform) {
    if (m_Image) m_Image->SetVisible(false);
    CWidget::StartHighlighter(transform);
}

void CPanel::HighlighterEnded() {
    if (m_Image) m_Image->SetVisible(IsVisible());
    CWidget::HighlighterEnded();
}

void CPanel::FitToFrame() {
    if (!m_Image) return;
    SetHeight(m_Image->GetImageHeight());
    SetWidth(m_Image->GetImageWidth());
}

void CPanel::SetHeightKeepingAspect(float height) {
    if (!m_Image) return;
    const float textureWidth = m_Image->GetImageWidth();
    const float textureHeight = m_Image->GetImageHeight();
    // A texture not loaded yet has no size, and so no aspect.
    if (!(textureHeight > 0.0f)) return;
    SetHeight(height);
    SetWidth(textureWidth * height / textureHeight);
}

void CPanel::SetWidthKeepingAspect(float width) {
    if (!m_Image) return;
    const float textureWidth = m_Image->GetImageWidth();
    const float textureHeight = m_Image->GetImageHeight();
    if (!(textureWidth > 0.0f)) return;
    SetWidth(width);
    SetHeight(textureHeight * width / textureWidth);
}

void CPanel::ReportNonIntegerValues() {
    std::string text = GetPath() + " reason:";
    const size_t bare = text.size();
    if (!IsWholeCoordinate(GetPosition())) text += " Position";
    if (!IsWholeCoordinate(GetPivot())) text += " Pivot";
    if (text.size() != bare) ReportPanelCheck("Non-integer values", text);
}

void CPanel::ReportSizeDifference() {
    if (!m_Image) return;
    std::string text = GetPath() + " reason:";
    const size_t bare = text.size();
    if (GetWidth() != m_Image->GetImageWidth()) text += " Width";
    if (GetHeight() != m_Image->GetImageHeight()) text += " Height";
    if (text.size() != bare) ReportPanelCheck("Panel size different than texture size", text);
}

bool CPanel::Validate(const HierarchyObjectPtr& object) {
    ReportNonIntegerValues();
    ReportSizeDifference();
    return CWidget::Validate(object);
}

}  // namespace zk
