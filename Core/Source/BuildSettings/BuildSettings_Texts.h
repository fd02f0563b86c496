#pragma once
// Text settings of a resource set: the localisation dictionaries it loads.

#include "Core/Source/BuildSettings/BuildSettings_Fonts.h"

#include <string>
#include <vector>

namespace zk {

class CBuildSettings_Texts : public CBuildSettings_Fonts {
    ZK_RTTI_CLASS(CBuildSettings_Texts)

public:
    CBuildSettings_Texts() noexcept = default;

    void SetDefaults() override;
    // "Text Files" in order, then "text_CreditsMiddleware.xml".
    void GetTextFiles(std::vector<std::string>& files) const;

    std::vector<std::string> m_TextFiles;
};

}  // namespace zk
