#include "Core/Source/Widgets/Button.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CButton, CWidget, 0)

namespace {

// Change handling looks fields up by name (a derived class's copy of a
// field is another object); only the two flags are kept for the setters.
CFieldRef g_buttonPressedField;
CFieldRef g_buttonPlaysMechanicsSoundsField;

const char* const kButtonTextureUpField = "Texture Name (up)";
const char* const kButtonTextureDownField = "Texture Name (down)";
const char* const kButtonTextureOverField = "Texture Name (over)";
const char* const kButtonHorizontalAlignField = "Horizontal Align";
const char* const kButtonVerticalAlignField = "Vertical Align";
const char* const kButtonTextColorField = "Text Color";
const char* const kButtonImageColorField = "Image Color";
const char* const kButtonCaptionOffsetField = "Caption offset";
const char* const kButtonPressedField = "Pressed";
const char* const kButtonLegacyBackgroundField = "Cursor Context Background";

void RememberButtonField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

bool IsWholeButtonCoordinate(const vec2& value) {
    return value.x == std::floor(value.x) && value.y == std::floor(value.y);
}

void DeclareButtonImageName(FieldTable<CButton>& fields, const char* name, std::string CButton::*member,
                            const char* description) {
    fields.Field(name, member, kFieldResourceName).FileFilter(kImageFileFilter).Description(description);
}

}  // namespace

bool CButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CButton;
    FieldTable<C> fields(type);
    fields.Category("Graphics");
    fields.Field(::zk::kFontNameField.c_str(), &C::m_FontName, kFieldFontName)
        .Description("Specifies font name to use for rendering, as defined in the font script.");
    fields.Field(::zk::kCaptionField.c_str(), &C::m_Caption, kFieldDisplayedText)
        .Description("Select a key from the dictionary to allow this object to display localized text.");
    fields.Field(kButtonHorizontalAlignField, &C::m_HorizontalAlign, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Select desired horizontal alignment from the drop-down list.");
    fields.Field(kButtonVerticalAlignField, &C::m_VerticalAlign, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Select desired vertical alignment from the drop-down list.");
    fields.Field(kButtonTextColorField, &C::m_TextColor)
        .Description(
            "Select the color value for the text on the button from the pallete or edit the primaries directly.");
    fields.Field(::zk::kAlphaBlendModeField.c_str(), &C::m_AlphaBlendMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("The texture will blend with the background using the selected method.");
    fields.Field(kButtonImageColorField, &C::m_ImageColor)
        .Description("The color value which the texture pixels will be multiplied by. White skips multiplication.");
    DeclareButtonImageName(fields, kButtonTextureUpField, &C::m_TextureNameUp,
                           "Name of the image file to be used as a texture for this button when not receiving input.");
    DeclareButtonImageName(
        fields, kButtonTextureDownField, &C::m_TextureNameDown,
        "Name of the image file to be used as a texture for this button when pressed. If omitted, the "
        "texture (over) will be used.");
    DeclareButtonImageName(fields, kButtonTextureOverField, &C::m_TextureNameOver,
                           "Name of the image file to be used as a texture for this button when a pointer is over it.");
    fields.Field("Cursor Context Text", &C::m_CursorContextText, kFieldDisplayedText);
    fields.Field("Cursor Context Color", &C::m_CursorContextColor);
    fields.Field("Cursor Context Background Texture", &C::m_CursorContextBackgroundTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("Cursor", &C::m_Cursor, kFieldNamedValues).DropDown(nullptr);
    fields.Field(kButtonCaptionOffsetField, &C::m_CaptionOffset);
    fields.Category("");
    fields.Category("Logic");
    FieldDeclaration sounds = fields.Bit("Plays mechanics sounds", &C::m_BoolFields, kPlaysMechanicsSoundsBit);
    FieldDeclaration pressed = fields.Bit(kButtonPressedField, &C::m_BoolFields, kPressedBit);
    pressed.Description("This flag specifies whether the button is pressed.");
    for (const std::string* event : {&kOnMouseEnterTrigger, &kOnMouseLeaveTrigger})
        fields.Plain("Events", event->c_str(), kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    fields.Category("");

    RememberButtonField(pressed, g_buttonPressedField);
    RememberButtonField(sounds, g_buttonPlaysMechanicsSoundsField);
    return true;
}

std::shared_ptr<CClassField> CButton::GetPressedField() { return g_buttonPressedField.Get(); }
std::shared_ptr<CClassField> CButton::GetPlaysMechanicsSoundsField() { return g_buttonPlaysMechanicsSoundsField.Get(); }

const std::string CButton::kButtonOverSound = "Button_Over";
const std::string CButton::kButtonClickSound = "Button_Click";

CButton::CButton() noexcept = default;

CButton::~CButton() {
    m_CaptionText.reset();
    m_OverImage.reset();
    m_DownImage.reset();
    m_UpImage.reset();
}

void CButton::SetCaption(const std::string& caption) {
    if (std::shared_ptr<IProperty> property = FindProperty(::zk::kCaptionField, std::string()))
        property->SetString(caption);
}

void CButton::SetPressedFlag(bool pressed) {
    m_BoolFields = pressed ? (m_BoolFields | kPressedBit) : (m_BoolFields & ~kPressedBit);
}

void CButton::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    m_CaptionText = CreateText2D();
    RegisterMechanicsSound(kButtonClickSound);
    RegisterMechanicsSound(kButtonOverSound);
}

void CButton::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    // Loaded buttons build their visuals in OnLoad, once every field is read.
    if (!loading) RebuildVisuals();
}

void CButton::OnLoad() {
    CWidget::OnLoad();
    RebuildVisuals();
    if (FindParentDialog()) m_CursorLayer = kDialogCursorLayer;
}

void CButton::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    StepFadeAndHighlight(timeStep);
    if (m_PressCountdown != 0 && --m_PressCountdown == 0) RefreshStateImage();
    if (m_LayoutPending) LayoutCaption();
}

void CButton::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    RefreshStateImage();
}

void CButton::OnSizeChanged() {
    if (m_CaptionText) m_CaptionText->SetText(TranslateCaption());
}

void CButton::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == kButtonPressedField) {
        m_LayoutPending = true;
        RefreshStateImage();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        m_LayoutPending = true;
        ApplyImageSizes();
        LayoutCaption();
    } else if (name == ::zk::kFontNameField) {
        m_LayoutPending = true;
        RebuildVisuals();
        LayoutCaption();
    } else if (name == ::zk::kCaptionField) {
        m_LayoutPending = true;
        if (m_CaptionText) m_CaptionText->SetText(TranslateCaption());
        LayoutCaption();
    } else if (name == kButtonHorizontalAlignField || name == kButtonVerticalAlignField) {
        m_LayoutPending = true;
        LayoutCaption();
    } else {
        OnAppearanceFieldChanged(name);
    }
}

void CButton::OnAppearanceFieldChanged(const std::string& name) {
    if (name == ::zk::kAlphaBlendModeField) {
        ApplyBlendMode();
    } else if (name == kButtonTextColorField) {
        if (m_CaptionText) m_CaptionText->SetColor(CaptionColor());
    } else if (name == kButtonImageColorField) {
        ApplyImageColors();
    } else if (name == kButtonTextureUpField) {
        UpdateImage(m_UpImage, m_TextureNameUp);
    } else if (name == kButtonTextureDownField) {
        UpdateImage(m_DownImage, m_TextureNameDown);
    } else if (name == kButtonTextureOverField) {
        UpdateImage(m_OverImage, m_TextureNameOver);
    } else if (name == kButtonCaptionOffsetField) {
        LayoutCaption();
    }
}

void CButton::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    if (group.empty() && name == kButtonLegacyBackgroundField) {
        LogWarning(__FILE__, __LINE__, "zk::CButton::LoadMissingField", 0,
                   "\"Cursor Context Background\" in Button is deprecated! Use \"Cursor Context Background "
                   "Texture\" instead! Object %s",
                   GetPath().c_str());
        return;
    }
    CWidget::LoadMissingField(name, group, value);
}

bool CButton::Validate(const HierarchyObjectPtr& object) {
    std::string text = GetPath() + " reason:";
    const size_t bare = text.size();
    if (!IsWholeButtonCoordinate(GetPosition())) text += " Position";
    if (!IsWholeButtonCoordinate(GetPivot())) text += " Pivot";
    if (text.size() != bare) ZK_LOG_WARNING(0, "%s: %s", "Non-integer values", text.c_str());
    return CWidget::Validate(object);
}

}  // namespace zk
