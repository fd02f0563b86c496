#include "Core/Source/GameObjects/Dialogs/DialogButton.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

void ConnectDialogButton(const std::shared_ptr<CWidget>& button, const std::shared_ptr<CRttiClass>& dialog,
                         const char* method) {
    if (!button || !dialog) return;
    button->ConnectUniqueTriggerTo("OnClick", dialog, method);
    button->ConnectUniqueTriggerTo("OnMouseEnter", dialog, "OnWidgetOver");
}

}  // namespace zk
