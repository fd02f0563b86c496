#pragma once
// Classes: cSimpleHoInstanceWrapper
// A classic hidden-object instance as an HO switcher sees it, and the
// hidden-object wing's source of such wrappers (registered with the
// switchers' sources in its source file).

#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"

#include <memory>

namespace zk {

class CHOInstance;

class cSimpleHoInstanceWrapper : public cHoInstanceWrapper {
public:
    explicit cSimpleHoInstanceWrapper(const std::shared_ptr<CHOInstance>& instance);

    // It launches on entering its location or on showing its zoom.
    bool IsAvailable() const override;
    int GetOrderNumber() const override;
    // Its items to find are all found (the taken-away items not counted).
    bool IsFinished() const override;
    void Start() override;

private:
    std::shared_ptr<CHOInstance> Instance() const;
};

}  // namespace zk
