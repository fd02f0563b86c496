#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"

namespace zk {

void CHoInstanceWrapperSources::Register(const std::shared_ptr<IHoInstanceWrapperSource>&) {}
void CHoInstanceWrapperSources::Unregister(const IHoInstanceWrapperSource*) {}
std::vector<std::shared_ptr<IHoInstanceWrapperSource>> CHoInstanceWrapperSources::GetAll() { return {}; }

}  // namespace zk
