// The scroll bar's class definition, its value and range, its life cycle,
// its reaction to field changes, the animated glide to the snapped value
// and the value label.

#include "Core/Source/Widgets/ScrollBar.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CScrollBar, CWidget, 0)

namespace {

// Names here are unique in the build: unity batches join this unit with
// others of the folder.
const char* const kScrollBarMinValueField = "Min Value";
const char* const kScrollBarMaxValueField = "Max Value";
const char* const kScrollBarStepField = "Step";
const char* const kScrollBarValueField = "Value";
const char* const kScrollBarValueSteadyTrigger = "ValueSteady";

using ScrollBarEvent = void (*)();

void DeclareScrollBarImageName(FieldTable<CScrollBar>& fields, const char* name, std::string CScrollBar::*member,
                               const char* description) {
    fields.Field(name, member, kFieldResourceName).FileFilter(kImageFileFilter).Description(description);
}

// Fields whose change moves the images.
bool IsScrollBarLayoutField(const std::string& name) {
    static const char* const kNames[] = {"Min Value",         "Max Value",           "Wrap Bar UV",
                                         "Top Arrow Height",  "Bottom Arrow Height", "Slider Height",
                                         "Flip Bottom Arrow", "Horizontal Scrollbar"};
    for (const char* known : kNames)
        if (name == known) return true;
    return false;
}

}  // namespace

bool CScrollBar::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CScrollBar;
    FieldTable<C> fields(type);
    fields.Field(kScrollBarMinValueField, &C::m_MinValue)
        .Description("This property specifies the the minimum value of the scrollbar.");
    fields.Field(kScrollBarMaxValueField, &C::m_MaxValue)
        .Description("This property specifies the the maximum value of the scrollbar.");
    fields.Field(kScrollBarStepField, &C::m_Step).Description("Specifies the distance moved when scrolled.");
    fields.Field("Snap Type", &C::m_SnapType, kFieldNamedValues)
        .DropDown(nullptr)
        .Description(
            "None - the slider is not snapped.\n"
            "Instant - the slider is snapped at once.\n"
            "Animated - once the user releases the slider, it travels to the closest snap value.");
    fields.Field("Slider Animation Speed", &C::m_SliderAnimationSpeed)
        .Description("With snap type Animated this modifies the speed of the animation, 1.0 being 100% speed.");
    fields.Field(kScrollBarValueField, &C::m_Value)
        .Description("This property specifies the the current value of the scrollbar.");
    fields.Field("Top Arrow Height", &C::m_TopArrowHeight)
        .Description("This property specifies the height of the top arrow.");
    fields.Field("Bottom Arrow Height", &C::m_BottomArrowHeight)
        .Description("This property specifies the height of the bottom arroale i taw.");
    fields.Field("Slider Height", &C::m_SliderHeight)
        .Description("This property specifies the height of the scrollbar slider.");
    fields.Field("Flip Bottom Arrow", &C::m_FlipBottomArrow)
        .Description("When this flag is set, the bottom arrow will be flipped.");
    fields.Field("Horizontal Scrollbar", &C::m_HorizontalScrollbar);
    fields.Field("Slider Over Foreground", &C::m_SliderOverForeground);
    fields.Field("Wrap Bar UV", &C::m_WrapBarUV)
        .Description(
            "The texture coordinates of the bar wrap, so the bar graphics stay in place while the value "
            "changes.");
    DeclareScrollBarImageName(fields, "Top Arrow Source", &C::m_TopArrowSource,
                              "Name of the image file to be used as a texture for the top arrow of the scroll bar.");
    DeclareScrollBarImageName(
        fields, "Top Arrow Over Source", &C::m_TopArrowOverSource,
        "Name of the image file to be used as a texture for the top arrow of the scroll bar when hovered.");
    DeclareScrollBarImageName(fields, "Bottom Arrow Source", &C::m_BottomArrowSource,
                              "Name of the image file to be used as a texture for the bottom arrow of the scroll bar.");
    DeclareScrollBarImageName(
        fields, "Bottom Arrow Over Source", &C::m_BottomArrowOverSource,
        "Name of the image file to be used as a texture for the bottom arrow of the scroll bar when hovered.");
    DeclareScrollBarImageName(fields, "Slider Source", &C::m_SliderSource,
                              "Name of the image file to be used as a texture for the slider.");
    DeclareScrollBarImageName(fields, "Slider Over Source", &C::m_SliderOverSource,
                              "Name of the image file to be used as a texture for the slider when hovered.");
    DeclareScrollBarImageName(fields, "Background Source", &C::m_BackgroundSource,
                              "Name of the image file to be used as a texture for the background of the scroll bar.");
    DeclareScrollBarImageName(fields, "Foreground Source", &C::m_ForegroundSource,
                              "Name of the image file to be used as a texture for the foreground of the scroll bar.");
    fields.Field("Sound on drag end", &C::m_SoundOnDragEnd);
    fields.Field("Arrow Over Alpha Blend Mode", &C::m_ArrowOverAlphaBlendMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("The texture will blend with the background using the selected method.");
    DeclareScrollBarImageName(fields, "Bar Source", &C::m_BarSource,
                              "Name of the image file to be used as a texture for the bar.");
    fields.Field("Value label", &C::m_ValueLabel);
    // The triggers come between the label and the last field, as the
    // editor has always listed them.
    DeclareTrigger<ScrollBarEvent>(type, kOnChangeValueTrigger.c_str());
    DeclareTrigger<ScrollBarEvent>(type, kScrollBarValueSteadyTrigger);
    fields.Field("Ignore slider on drag", &C::m_IgnoreSliderOnDrag)
        .Description("Allows to change value on drag without starting on slider");
    return true;
}

CScrollBar::CScrollBar() noexcept = default;

CScrollBar::~CScrollBar() {
    for (std::shared_ptr<IGfxImage2D>& image : m_Images) image.reset();
}

std::shared_ptr<CDynamicLabel> CScrollBar::GetValueLabel() const { return m_ValueLabel.lock(); }

void CScrollBar::SetValueProperty(float value) {
    if (std::shared_ptr<IProperty> property = FindProperty(kScrollBarValueField, std::string())) {
        property->SetFloat(value);
    } else if (value != m_Value) {
        // Before the class definition ran (no property): the value and
        // its consequences by hand.
        m_Value = value;
        FireTrigger(kOnChangeValueTrigger);
        RefreshValueLabel();
        m_LayoutDirty = true;
    }
}

void CScrollBar::SetValue(float value) {
    if (m_SnapType == kSnapAnimated) {
        m_TargetValue = value;
        m_Animating = true;
        return;
    }
    SetValueProperty(value);
}

void CScrollBar::SetRange(float minimum, float maximum) {
    if (std::shared_ptr<IProperty> property = FindProperty(kScrollBarMinValueField, std::string()))
        property->SetFloat(minimum);
    if (std::shared_ptr<IProperty> property = FindProperty(kScrollBarMaxValueField, std::string()))
        property->SetFloat(maximum);
}

void CScrollBar::SetStep(float step) {
    if (std::shared_ptr<IProperty> property = FindProperty(kScrollBarStepField, std::string()))
        property->SetFloat(step);
}

float CScrollBar::GetFraction() const {
    const float range = m_MaxValue - m_MinValue;
    // Equal bounds have no fraction: the slider stays at the start.
    if (range == 0.0f) return 0.0f;
    const float f = (m_Value - m_MinValue) / range;
    return std::isfinite(f) ? f : 0.0f;
}

float CScrollBar::GetAxisLength() { return m_HorizontalScrollbar ? GetWidth() : GetHeight(); }

float CScrollBar::GetTravel() { return GetAxisLength() - m_BottomArrowHeight - m_SliderHeight - m_TopArrowHeight; }

void CScrollBar::RefreshValueLabel() {
    if (std::shared_ptr<CDynamicLabel> label = m_ValueLabel.lock()) label->SetCaption(FloatToString(m_Value));
}

void CScrollBar::PlayDragEndSound() {
    IMorl* root = GetCore();
    std::shared_ptr<CSoundManager> sounds = root ? root->GetSoundManager() : CSoundManager::GetInstance();
    if (sounds) sounds->PlaySoundByName(m_SoundOnDragEnd, false, true);
}

bool CScrollBar::IsBusy(float&) { return m_SnapType == kSnapAnimated && m_Animating; }

void CScrollBar::FastForward() {
    CWidget::FastForward();
    ReleaseFader();
    if (m_Animating) {
        EndGlide();
        FireTrigger(kOnChangeValueTrigger);
        RefreshValueLabel();
    }
    m_LayoutDirty = true;
    UpdateLayout();
}

void CScrollBar::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (m_SnapType == kSnapAnimated && m_Animating) StepGlide(timeStep);
    UpdateLayout();
    m_SoundCountdown -= timeStep;
    if (m_SoundCountdown <= 0.0f && m_SoundPending) {
        m_SoundPending = false;
        PlayDragEndSound();
    }
}

void CScrollBar::StepGlide(float timeStep) {
    const float remaining = m_TargetValue - m_Value;
    const float sign = remaining > 0.0f ? 1.0f : (remaining < 0.0f ? -1.0f : 0.0f);
    const float rate = m_SliderAnimationSpeed * m_MaxValue;
    // A speed or maximum of 0 or below would never reach the target (or run
    // away from it) with the input blocked: such a glide ends at once.
    if (!(rate > 0.0f) || !std::isfinite(rate)) {
        EndGlide();
    } else {
        const float step = rate * sign * timeStep;
        m_Value += step;
        if (std::fabs(m_TargetValue - m_Value) <= std::fabs(step)) EndGlide();
    }
    FireTrigger(kOnChangeValueTrigger);
    RefreshValueLabel();
    m_LayoutDirty = true;
}

void CScrollBar::EndGlide() {
    m_Value = m_TargetValue;
    m_Animating = false;
    SetNoInput(!m_InputWasEnabled);
}

void CScrollBar::StartGlideAfterInput() {
    if (m_SnapType != kSnapAnimated) return;
    m_Animating = true;
    m_InputWasEnabled = !IsNoInput();
    // The player cannot interfere while the value glides.
    if (m_InputWasEnabled) SetNoInput(true);
}

void CScrollBar::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    if (std::shared_ptr<CDynamicLabel> label = m_ValueLabel.lock())
        out.emplace_back(label->GetFont(), kValueCharacters);
}

void CScrollBar::EnterLocation() {
    CWidget::EnterLocation();
    RefreshValueLabel();
}

void CScrollBar::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (loading) return;
    SetWidth(17.0f);
    SetHeight(100.0f);
    ApplyImages();
}

void CScrollBar::OnLoad() {
    CWidget::OnLoad();
    ApplyImages();
    // The images were made before "Slider Over Foreground" was read.
    ArrangeDrawOrder();
}

void CScrollBar::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    ApplyVisibility();
    RefreshValueLabel();
}

void CScrollBar::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == kScrollBarValueField) {
        FireTrigger(kOnChangeValueTrigger);
        RefreshValueLabel();
        m_LayoutDirty = true;
    } else if (field == GetWidthField() || field == GetHeightField() || IsScrollBarLayoutField(name)) {
        m_LayoutDirty = true;
    } else if (name == "Slider Over Foreground") {
        ArrangeDrawOrder();
    } else if (name == "Arrow Over Alpha Blend Mode") {
        ApplyImages();
    } else {
        OnImageSourceChanged(name);
    }
}

}  // namespace zk
