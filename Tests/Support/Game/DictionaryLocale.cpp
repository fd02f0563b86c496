// The locale system of a test over its own dictionary.

#include "Tests/Support/Game/DictionaryLocale.h"

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"

namespace projecttest {

DictionaryLocale::~DictionaryLocale() {
    if (m_Replaced) zk::SetLocaleSystem(m_Previous);
}

void DictionaryLocale::Load(const std::string& file) {
    if (!m_Replaced) m_Previous = zk::GetLocaleSystem();
    m_Replaced = true;
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    if (locale) locale->LoadDictionaries(file);
    zk::SetLocaleSystem(locale);
}

}  // namespace projecttest
