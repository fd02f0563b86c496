#pragma once
// A dialog's button: its click calls one of the dialog's methods and the
// pointer entering it plays the dialog's hover sound ("OnWidgetOver").

#include <memory>

namespace zk {

class CRttiClass;
class CWidget;

// Unique connections, so a dialog loaded again keeps one per trigger; a
// missing button or dialog connects nothing.
void ConnectDialogButton(const std::shared_ptr<CWidget>& button, const std::shared_ptr<CRttiClass>& dialog,
                         const char* method);

}  // namespace zk
