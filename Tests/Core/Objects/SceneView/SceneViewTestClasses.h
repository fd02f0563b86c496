#pragma once
// A reflected logic object for the scene-view tests: it answers
// IsHighlightable with its "Highlighted" field, as the highlight of a game
// object does while it is shown, so it can stand as a drag blocker.

#include "Core/Source/GameObjects/LogicObject.h"

namespace projecttest {

class CSceneViewHighlightProbe : public zk::CLogicObject {
    ZK_RTTI_CLASS(CSceneViewHighlightProbe)
public:
    CSceneViewHighlightProbe() noexcept = default;
    bool IsHighlightable() override { return m_Highlighted; }
    bool m_Highlighted = false;  // "Highlighted"
};

}  // namespace projecttest
