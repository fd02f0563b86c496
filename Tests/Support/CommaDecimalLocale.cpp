#include "Tests/Support/CommaDecimalLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ZarnelTest {
namespace {
const char* const kInstalledNames[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                       "pl_PL.UTF-8", "pl_PL.utf8", "nl_NL.UTF-8", "de_DE"};
}  // namespace

CommaDecimalLocale::CommaDecimalLocale() {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    m_Previous = previous ? previous : "C";
    if (const char* locPath = std::getenv("LOCPATH")) {
        m_HadLocPath = true;
        m_PreviousLocPath = locPath;
    }
    for (const char* name : kInstalledNames)
        if (TrySet(name)) return;
    // None installed: compile one from the locale sources, when present.
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
    m_Compiled = std::make_unique<TempFolder>("zarnel-locale");
    if (!m_Compiled->Made()) return;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + m_Compiled->Path("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(m_Compiled->Path("de_DE.UTF-8"))) return;
    setenv("LOCPATH", m_Compiled->Root().c_str(), 1);
    TrySet("de_DE.UTF-8");
}

CommaDecimalLocale::~CommaDecimalLocale() {
    std::setlocale(LC_ALL, m_Previous.c_str());
    if (m_HadLocPath)
        setenv("LOCPATH", m_PreviousLocPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
}

bool CommaDecimalLocale::TrySet(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::setlocale(LC_ALL, m_Previous.c_str());
        return false;
    }
    m_Name = name;
    return true;
}

}  // namespace ZarnelTest
