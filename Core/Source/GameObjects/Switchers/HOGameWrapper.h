#pragma once
// Classes: cHOGameWrapper
// A second-generation hidden-object game as an HO switcher sees it, and the
// HO games wing's source of such wrappers.

#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"

#include <memory>

namespace zk {

class CHOGame;

class cHOGameWrapper : public cHoInstanceWrapper {
public:
    explicit cHOGameWrapper(const std::shared_ptr<CHOGame>& game);

    // Its "Current instance" is set.
    bool IsAvailable() const override;
    int GetOrderNumber() const override { return 0; }
    bool IsFinished() const override { return false; }
    void Start() override;

private:
    std::shared_ptr<CHOGame> Game() const;
};

}  // namespace zk
