// CLocalizedWidget: the class definition and the language test.

#include "Core/Source/Widgets/LocalizedWidget.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLocalizedWidget, CWidget, 0)

bool CLocalizedWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLocalizedWidget> fields(type);
    fields.Field("Visible Localizations", &CLocalizedWidget::m_VisibleLocalizations)
        .Description("Localizations for which widget would be visible");
    return true;
}

void CLocalizedWidget::UpdateLanguageVisibility() {
    IMorl* root = GetCore();
    std::shared_ptr<IFileSystem> files = root ? root->GetFileSystem() : nullptr;
    std::string language = files ? files->GetLanguage() : std::string();
    ZK_NS::ToLowerInPlace(language);
    // Every entry is stored lower-cased, so the editor shows what is
    // compared.
    for (std::string& entry : m_VisibleLocalizations) {
        ZK_NS::ToLowerInPlace(entry);
        if (entry == language) m_VisibleInLanguage = true;
    }
}

bool CLocalizedWidget::IsVisible() { return m_VisibleInLanguage && CWidget::IsVisible(); }

void CLocalizedWidget::OnLoad() {
    CWidget::OnLoad();
    UpdateLanguageVisibility();
}

void CLocalizedWidget::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    UpdateLanguageVisibility();
}

}  // namespace zk
