#pragma once
// The primary screen: its size and the part that windows may use (without
// panels and task bars). Zeros when no display can be queried.

#include "platform/shell/Window.h"

namespace plat::shell {

void GetPrimaryScreenSize(int32_t& width, int32_t& height);
Rect GetPrimaryWorkArea();

}  // namespace plat::shell
