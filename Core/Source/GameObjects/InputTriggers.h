#pragma once
// Classes: CKeyTrigger, CBackButtonTrigger
// Widgets that turn a released key into designer-visible events. A key
// trigger fires "OnKeyPressed" for its "Character" key. It is debug-only by
// default: with "Debug mode only" set (the default) it fires only while its
// debug-mode mark is set, and nothing in the game sets that mark, so a key
// trigger made with the defaults never fires; clear "Debug mode only" for a
// key the player may use. A back-button trigger fires
// "OnBackButtonKeyPressed" for the back key (132). Neither fires while the
// in-game console is open.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>

namespace zk {

class CKeyTrigger : public CWidget {
    ZK_RTTI_CLASS(CKeyTrigger)

public:
    // The engine's code of every key the host does not map.
    static constexpr int32_t kUnmappedKey = 136;

    CKeyTrigger() noexcept = default;

    void Update(float timeStep) override;
    bool KeyboardKeyUp(int32_t key) override;
    bool KeyboardChar(const SKeyboardChar& character) override;

    // A debug build may set the mark; the game itself never does.
    void SetDebugModeMark(bool on) { m_DebugModeMark = on; }

    int32_t m_Character = kUnmappedKey;  // "Character"
    bool m_DebugModeOnly = true;         // "Debug mode only"

private:
    bool m_DebugModeMark = false;
};

class CBackButtonTrigger : public CWidget {
    ZK_RTTI_CLASS(CBackButtonTrigger)

public:
    static constexpr int32_t kBackKey = 132;

    CBackButtonTrigger() noexcept = default;

    bool KeyboardKeyUp(int32_t key) override;
};

}  // namespace zk
