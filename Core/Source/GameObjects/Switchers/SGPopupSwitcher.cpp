// CSGPopupSwitcher: the class definition, the pop-up texture taken from the
// switcher's own picture, and its hand-over to the content at the switch.

#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSGPopupSwitcher, CPopupSwitcher, 0)

namespace {

constexpr const char* kSGPopupThumbSuffix = "_thumb";

}  // namespace

bool CSGPopupSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSGPopupSwitcher;
    FieldTable<C> fields(type);
    fields.Field("Popup Texture Name", &C::m_PopupTextureName, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a texture for this popUp.");
    return true;
}

std::string CSGPopupSwitcher::StripThumbSuffix(const std::string& name) {
    const std::string::size_type at = name.rfind(kSGPopupThumbSuffix);
    if (at == std::string::npos) return name;
    return name.substr(0, at) + name.substr(at + std::char_traits<char>::length(kSGPopupThumbSuffix));
}

void CSGPopupSwitcher::OnLoad() {
    CPopupSwitcher::OnLoad();
    // The tools always take the picture's large form; a game keeps a name
    // the designer gave.
    if (m_PopupTextureName.empty() || IsInToolHierarchy()) m_PopupTextureName = StripThumbSuffix(GetTextureName());
    RefreshImage();
}

void CSGPopupSwitcher::SwitchToTarget() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (SimulateSwitch()) return;
    if (std::shared_ptr<CZoomContent> content = m_Target.lock()) content->SetTextureName(m_PopupTextureName);
    CPopupSwitcher::SwitchToTarget();
}

}  // namespace zk
