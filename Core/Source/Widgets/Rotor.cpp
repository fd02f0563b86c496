// The rotor's class definition, its loading, property changes, visibility
// and the texts its labels will show.

#include "Core/Source/Widgets/Rotor.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRotor, CWidget, 0)

namespace {

struct SRotorFields {
    CFieldRef elements;
    CFieldRef switchKeyPositions;
    CFieldRef showHideOver;
    // The fields whose change rebuilds keyframes and slots.
    std::vector<CFieldRef> geometry;
} g_rotorFields;

// The editor commands alternate through one flag shared by all rotors.
bool g_rotorKeyPositionToggle = false;
bool g_rotorOverImageToggle = false;

std::shared_ptr<CDropDownList> RotorElementClassDropDownProvider() { return ClassDropDownOf<CRotorElement>(); }

void RememberRotorGeometry(const FieldDeclaration& declared) {
    CFieldRef ref;
    if (CClassField* field = declared.Get()) ref.Assign(field->GetSelf());
    g_rotorFields.geometry.push_back(ref);
}

}  // namespace

bool CRotor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotor;
    FieldTable<C> fields(type);
    g_rotorFields.geometry.clear();
    auto measure = [&fields](const char* name, auto member, bool geometry) {
        FieldDeclaration declared = fields.Field(name, member);
        declared.Precision(0).Step(1.0f).Description("");
        if (geometry) RememberRotorGeometry(declared);
    };
    measure("Rotor Radius", &C::m_RotorRadius, true);
    measure("Element Deviation", &C::m_ElementDeviation, true);
    measure("Offset From Center", &C::m_OffsetFromCenter, true);
    measure("Far Element Size Percentage", &C::m_FarElementSizePercentage, true);
    measure("Far Element Over Percentage", &C::m_FarElementOverPercentage, true);
    measure("Far Element Shadow Percentage", &C::m_FarElementShadowPercentage, true);
    fields.Field("Element Switch Time", &C::m_ElementSwitchTime).Description("");
    fields.Field("Element Button Fade Time", &C::m_ElementButtonFadeTime).Description("");
    fields.Field("Auto Scroll Delay", &C::m_AutoScrollDelay).Description("");
    RememberRotorGeometry(fields.Field("Inactive Elements Rows", &C::m_InactiveElementsRows).Description(""));
    fields.Field("Auto Scroll Enabled", &C::m_AutoScrollEnabled).Description("");
    measure("Element Image Size", &C::m_ElementImageSize, true);
    measure("Over Image Size", &C::m_OverImageSize, true);
    measure("Element Active Size", &C::m_ElementActiveSize, false);
    measure("Element Glow Size", &C::m_ElementGlowSize, true);
    measure("Element Shadow Size", &C::m_ElementShadowSize, true);
    fields.Field("Glow Image", &C::m_GlowImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Shadow Image", &C::m_ShadowImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Title Label", &C::m_TitleLabel).Description("");
    fields.Field("Subtitle Label", &C::m_SubtitleLabel).Description("");
    fields.Field("Element Widget", &C::m_ElementWidget).Description("");
    fields.Field("Element Widget Label", &C::m_ElementWidgetLabel).Description("");
    fields.Field("Next Element Widget", &C::m_NextElementWidget).Description("");
    fields.Field("Prev Element Widget", &C::m_PrevElementWidget).Description("");
    FieldDeclaration elements = fields.Plain("", "Elements", kFieldDropDown);
    elements.DropDown(&RotorElementClassDropDownProvider);

    DeclareFunction(type, "OnClickNext", &C::OnClickNext);
    DeclareFunction(type, "OnClickPrev", &C::OnClickPrev);
    DeclareFunction(type, "OnClickElementButton", &C::OnClickElementButton);
    FieldDeclaration keys = fields.Plain("", "Switch between key positions", kFieldCommandButton);
    FieldDeclaration over = fields.Plain("", "Show/hide over image", kFieldCommandButton);
    if (CClassField* field = elements.Get()) g_rotorFields.elements.Assign(field->GetSelf());
    if (CClassField* field = keys.Get()) g_rotorFields.switchKeyPositions.Assign(field->GetSelf());
    if (CClassField* field = over.Get()) g_rotorFields.showHideOver.Assign(field->GetSelf());
    return true;
}

std::shared_ptr<CClassField> CRotor::GetElementsField() { return g_rotorFields.elements.Get(); }

CRotor::~CRotor() = default;

void CRotor::RebuildAll() {
    BuildKeyframes();
    RebuildElements();
    UpdateLayout();
    UpdateOverHighlight();
}

void CRotor::OnLoad() {
    CWidget::OnLoad();
    if (!IsEditorMode()) {
        const std::shared_ptr<CRttiClass> self = GetSelf();
        if (const std::shared_ptr<CWidget> next = m_NextElementWidget.lock())
            next->ConnectUniqueTriggerTo("OnClick", self, "OnClickNext");
        if (const std::shared_ptr<CWidget> prev = m_PrevElementWidget.lock())
            prev->ConnectUniqueTriggerTo("OnClick", self, "OnClickPrev");
        if (const std::shared_ptr<CWidget> button = m_ElementWidget.lock())
            button->ConnectUniqueTriggerTo("OnClick", self, "OnClickElementButton");
    }
    BuildKeyframes();
    RebuildElements();
    UpdateLayout();
    UpdateElementWidgets();
    m_Loaded = true;
}

void CRotor::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (g_rotorFields.switchKeyPositions.Is(field)) {
        g_rotorKeyPositionToggle = !g_rotorKeyPositionToggle;
        m_CurrentPosition = g_rotorKeyPositionToggle ? 0.5f : 0.0f;
        UpdateLayout();
        return;
    }
    if (g_rotorFields.showHideOver.Is(field)) {
        g_rotorOverImageToggle = !g_rotorOverImageToggle;
        if (g_rotorOverImageToggle)
            ShowOverImage(0);
        else
            HideOverImages();
        return;
    }
    for (const CFieldRef& ref : g_rotorFields.geometry) {
        if (!ref.Is(field)) continue;
        m_WarnedRows = false;
        RebuildAll();
        return;
    }
}

void CRotor::SetSlotVisibility(bool visible) {
    for (SRotorSlot& slot : m_Slots) {
        if (slot.glow) slot.glow->SetVisible(visible);
        if (slot.card) slot.card->SetVisible(visible);
        if (slot.shadow) slot.shadow->SetVisible(visible);
        if (slot.over) slot.over->SetVisible(visible && slot.over_ != 0);
    }
}

void CRotor::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    SetSlotVisibility(IsVisible());
}

void CRotor::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    using Text = const std::string& (CRotorElement::*)() const;
    const std::pair<const reference_ptr<CDynamicLabel>*, Text> groups[] = {
        {&m_TitleLabel, &CRotorElement::GetTitle},
        {&m_SubtitleLabel, &CRotorElement::GetSubtitle},
        {&m_ElementWidgetLabel, &CRotorElement::GetButtonText},
    };
    for (const auto& [label, text] : groups) {
        const std::shared_ptr<CDynamicLabel> resolved = label->lock();
        if (!resolved) continue;
        for (const SRotorSlot& slot : m_Slots)
            if (slot.element) out.emplace_back(resolved->GetFont(), ((*slot.element).*text)());
    }
}

}  // namespace zk
