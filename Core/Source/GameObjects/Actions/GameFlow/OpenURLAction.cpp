#include "Core/Source/GameObjects/Actions/GameFlow/OpenURLAction.h"

#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/UrlOpener.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr const char* kFireFunction = "zk::COpenURLAction::DoFireAction";

// "//" and at least one character of a host after the scheme's colon.
bool HasAuthority(std::string_view link, size_t colon) {
    const std::string_view rest = link.substr(colon + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest.find_first_of("/?#", 2) != 2;
}

}  // namespace

ZK_RTTI_IMPLEMENT(COpenURLAction, CActionLogic, 0)

bool COpenURLAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<COpenURLAction> fields(type);
    fields.Field("URL", &COpenURLAction::m_URL);
    fields.Field("Internal Browser", &COpenURLAction::m_InternalBrowser);
    return true;
}

bool COpenURLAction::IsOpenableLink(std::string_view link) {
    if (!Internal::IsOpenableUrl(link)) return false;
    const std::string scheme = Internal::UrlScheme(link);
    return scheme == "mailto" || HasAuthority(link, scheme.size());
}

std::string COpenURLAction::GetLink() const {
    if (std::shared_ptr<IJSONManager> json = GetJSONManager()) {
        const std::string& value = json->GetString(m_URL);
        if (!value.empty()) return value;
    }
    return m_URL;
}

bool COpenURLAction::DoFireAction() {
    const std::string link = GetLink();
    if (link.empty()) {
        LogWarning(__FILE__, __LINE__, kFireFunction, 0, "OpenURLAction '%s': no link to open.", GetPath().c_str());
    } else if (!IsOpenableLink(link)) {
        // The query and fragment may carry personal text: the log keeps the rest.
        LogWarning(__FILE__, __LINE__, kFireFunction, 0,
                   "OpenURLAction '%s': refused \"%s\": only absolute http and https links and mailto links are "
                   "opened.",
                   GetPath().c_str(), Internal::UrlForLog(link).c_str());
    } else {
        OpenUrl(link);
    }
    return true;
}

}  // namespace zk
