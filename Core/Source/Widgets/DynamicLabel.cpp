#include "Core/Source/Widgets/DynamicLabel.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// No fields, methods or triggers of its own: the shared empty definition.
ZK_RTTI_IMPLEMENT_NO_FIELDS(CDynamicLabel, CBaseLabel, 0)

void CDynamicLabel::OnCreate(bool loading) {
    CBaseLabel::OnCreate(loading);
    if (!loading) ShowPlaceholderInEditor();
}

void CDynamicLabel::OnLoad() {
    CBaseLabel::OnLoad();
    ShowPlaceholderInEditor();
}

void CDynamicLabel::ShowPlaceholderInEditor() {
    if (IsEditorMode()) m_Caption = "dynamic";
}

}  // namespace zk
