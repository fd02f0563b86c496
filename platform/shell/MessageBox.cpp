#include "platform/shell/MessageBox.h"

#include "ZarnelKernel/Source/Platform/SystemInfo.h"

namespace plat::shell {

void ShowMessageBox(MessageBoxIcon icon, const std::string& caption, const std::string& text) {
    zk::ShowMessage(text, caption,
                    icon == MessageBoxIcon::Error ? zk::MessageIcon::Error : zk::MessageIcon::Information);
}

}  // namespace plat::shell
