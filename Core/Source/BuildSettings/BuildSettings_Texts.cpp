#include "Core/Source/BuildSettings/BuildSettings_Texts.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Texts, CBuildSettings_Fonts, 0)

bool CBuildSettings_Texts::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Texts;
    FieldTable<C> fields(type);
    fields.Category("Texts");
    fields.Field("Text Files", &C::m_TextFiles, kBuildFieldFilePath | kBuildFieldEdited)
        .FileFilter("Localization texts file (*.xml)")
        .Description("List of localized texts dictionaries used in this resources set");
    return true;
}

void CBuildSettings_Texts::SetDefaults() {
    // The texture defaults only: the fonts file is set here as well.
    CBuildSettings_Textures::SetDefaults();
    m_FontsDefinitionsFile = "fonts.morlfont";
    m_TextFiles = {"text.xml"};
    if (GetGroupPlatform() == EPlatform::iOS) m_TextFiles.push_back("text_ios.xml");
}

void CBuildSettings_Texts::GetTextFiles(std::vector<std::string>& files) const {
    files = m_TextFiles;
    // The credits of the third-party libraries are always shown.
    files.push_back("text_CreditsMiddleware.xml");
}

}  // namespace zk
