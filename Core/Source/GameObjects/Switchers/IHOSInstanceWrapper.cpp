#include "Core/Source/GameObjects/Switchers/IHOSInstanceWrapper.h"

namespace zk {

cIHOSInstanceWrapper::cIHOSInstanceWrapper(const std::shared_ptr<CIHOSInstance>&) : cHoInstanceWrapper(nullptr) {}
std::shared_ptr<CIHOSInstance> cIHOSInstanceWrapper::Instance() const { return nullptr; }
bool cIHOSInstanceWrapper::IsAvailable() const { return false; }
void cIHOSInstanceWrapper::Start() {}

}  // namespace zk

namespace zk {
bool cIHOSInstanceWrapper::IsFinished() const { return false; }
}  // namespace zk
