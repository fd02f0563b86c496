#pragma once
// CTutorialStartObject: a tutorial with an OK and a Cancel button among its
// children. On the platforms whose convention puts OK on the other side
// (Mac OS X, iOS, Android) the two trade places the first time it is
// shown, once per game: "Buttons Already Reversed" is saved with it.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include <cstdint>

namespace zk {

class CTutorialStartObject : public CTutorialObject {
    ZK_RTTI_CLASS(CTutorialStartObject)

public:
    // The device platforms that swap the buttons.
    static constexpr int32_t kPlatformMacOSX = 1;
    static constexpr int32_t kPlatformIOS = 2;
    static constexpr int32_t kPlatformAndroid = 3;

    CTutorialStartObject() noexcept = default;

    // The tutorial's show, whatever it decides, then the swap once.
    void ShowTutorial() override;

    reference_ptr<CWidget> m_OkButton;      // "Ok Button"
    reference_ptr<CWidget> m_CancelButton;  // "Cancel Button"
    bool m_ButtonsAlreadyReversed = false;  // "Buttons Already Reversed" (saved state)
};

}  // namespace zk
