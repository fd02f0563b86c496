#pragma once
// A process locale whose decimal mark is a comma, for showing that number
// text does not follow the process locale. An installed locale is used when
// there is one; otherwise one is compiled from the system's locale sources
// into a temporary folder (LOCPATH). The previous locale comes back at the
// end of the scope.

#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>

namespace ZarnelTest {

class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // False when no such locale could be set (the caller skips).
    bool Active() const { return !m_Name.empty(); }
    const std::string& Name() const { return m_Name; }

private:
    bool TrySet(const char* name);

    std::string m_Previous;
    std::string m_Name;
    bool m_HadLocPath = false;
    std::string m_PreviousLocPath;
    std::unique_ptr<TempFolder> m_Compiled;
};

}  // namespace ZarnelTest
