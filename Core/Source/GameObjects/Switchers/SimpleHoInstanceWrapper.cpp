#include "Core/Source/GameObjects/Switchers/SimpleHoInstanceWrapper.h"

namespace zk {

cSimpleHoInstanceWrapper::cSimpleHoInstanceWrapper(const std::shared_ptr<CHOInstance>&) : cHoInstanceWrapper(nullptr) {}
std::shared_ptr<CHOInstance> cSimpleHoInstanceWrapper::Instance() const { return nullptr; }
bool cSimpleHoInstanceWrapper::IsAvailable() const { return false; }
void cSimpleHoInstanceWrapper::Start() {}

}  // namespace zk

namespace zk {
int cSimpleHoInstanceWrapper::GetOrderNumber() const { return 0; }
bool cSimpleHoInstanceWrapper::IsFinished() const { return false; }
}  // namespace zk
