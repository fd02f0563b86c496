#include "Core/Source/GameObjects/Switchers/HOGameWrapper.h"

namespace zk {

cHOGameWrapper::cHOGameWrapper(const std::shared_ptr<CHOGame>&) : cHoInstanceWrapper(nullptr) {}
std::shared_ptr<CHOGame> cHOGameWrapper::Game() const { return nullptr; }
bool cHOGameWrapper::IsAvailable() const { return false; }
void cHOGameWrapper::Start() {}

}  // namespace zk
