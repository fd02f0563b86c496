#include "Core/Source/Widgets/LoadingLabel.h"

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLoadingLabel, CBaseLabel, 0)

namespace {

CFieldRef g_loadingPrefixTextField;

std::string TranslateLoadingText(const std::string& key) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->Translate(key) : key;
}

}  // namespace

bool CLoadingLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLoadingLabel;
    FieldTable<C> fields(type);
    fields.Field(::zk::kTimeToChangeField.c_str(), &C::m_TimeToChange);
    FieldDeclaration prefix = fields.Field(::zk::kPrefixTextField.c_str(), &C::m_PrefixText, kFieldDisplayedText);
    fields.Field(::zk::kProgressTextField.c_str(), &C::m_ProgressText, kFieldDisplayedText);
    if (CClassField* field = prefix.Get()) g_loadingPrefixTextField.Assign(field->GetSelf());
    return true;
}

// The caption starts as a copy of the prefix's default.
CLoadingLabel::CLoadingLabel() noexcept { m_Caption = m_PrefixText; }

// The widget's own loading steps (pivot, visibility, wide-screen fit) still
// run; the label base's (metrics, layout) wait for the first need.
void CLoadingLabel::OnLoad() {
    CWidget::OnLoad();
    SetCaption(m_PrefixText);
}

void CLoadingLabel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBaseLabel::OnPropertyChange(field);
    if (!g_loadingPrefixTextField.Is(field)) return;
    SetCaption(m_PrefixText);
    MarkLayoutDirty();
    MarkPositionsDirty();
}

void CLoadingLabel::Update(float timeStep) {
    CBaseLabel::Update(timeStep);
    m_Timer += timeStep;
    if (!(m_Timer > m_TimeToChange)) return;
    m_Timer = 0.0f;
    Advance();
}

void CLoadingLabel::Advance() {
    const std::string progress = TranslateLoadingText(m_ProgressText);
    // A progress text that became shorter (another language, another key)
    // starts the cycle again instead of reading past its end.
    if (m_Step < 0 || static_cast<size_t>(m_Step) > progress.size()) m_Step = 0;
    if (m_Step == 0)
        m_ShownText = TranslateLoadingText(m_PrefixText);
    else
        m_ShownText += progress[static_cast<size_t>(m_Step - 1)];
    // Byte by byte: a cut multi-byte character is shown as it is, and the
    // text drawable drops the incomplete sequence.
    SetTranslatedCaption(m_ShownText);
    if (static_cast<size_t>(m_Step) == progress.size())
        m_Step = 0;
    else
        ++m_Step;
}

float CLoadingLabel::MeasurePrefix(unsigned line) {
    const std::shared_ptr<IGfxText2D>& drawable = GetLines()[line];
    if (!drawable) return 0.0f;
    std::shared_ptr<IGfxFont> font = drawable->GetFont();
    if (!font) return drawable->GetTextWidth();
    float top = 0.0f;
    float bottom = 0.0f;
    return font->MeasureText(m_PrefixText, top, bottom);
}

float CLoadingLabel::GetLineOffsetX(unsigned line) {
    if (line >= GetLines().size() || m_HorizontalAlign == EHorizontalAlign::Left) return 0.0f;
    float x = CHierarchyObject2D::GetWidth() - MeasurePrefix(line);
    if (m_HorizontalAlign != EHorizontalAlign::Right) x = static_cast<float>(static_cast<int32_t>(x * 0.5f));
    return x;
}

}  // namespace zk
