#pragma once
// CVarOffset: a widget that moves its content by "Offset" while a game.json
// switch is on. At every location enter inside a project it switches its
// pivot-in-centre off and, when the switch named by "Var name" (turned
// round by "Reverse") is on and the offset is not applied, adds "Offset" to
// its pivot; when the switch is off and the offset is applied, takes it
// back. "Offset Added" records whether it is applied and is saved with the
// widget, so a saved game or a second enter never applies it twice.

#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace zk {

class CVarOffset : public CWidget {
    ZK_RTTI_CLASS(CVarOffset)

public:
    CVarOffset() = default;
    ~CVarOffset() override;

    void EnterLocation() override;

    std::string m_VarName;       // "Var name"
    vec2 m_Offset;               // "Offset"
    bool m_OffsetAdded = false;  // "Offset Added" (game state)
    bool m_Reverse = false;      // "Reverse"
};

}  // namespace zk
