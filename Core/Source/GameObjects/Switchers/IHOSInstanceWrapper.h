#pragma once
// Classes: cIHOSInstanceWrapper
// An interactive hidden-object instance of the second item system as an HO
// switcher sees it, and the item wing's source of such wrappers.

#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"

#include <memory>

namespace zk {

class CIHOSInstance;

class cIHOSInstanceWrapper : public cHoInstanceWrapper {
public:
    explicit cIHOSInstanceWrapper(const std::shared_ptr<CIHOSInstance>& instance);

    // It may start (not "Finished", and its start mark or "Conditions"), or
    // "IHOS Enabled" is set.
    bool IsAvailable() const override;
    int GetOrderNumber() const override { return 0; }
    bool IsFinished() const override;
    void Start() override;

private:
    std::shared_ptr<CIHOSInstance> Instance() const;
};

}  // namespace zk
