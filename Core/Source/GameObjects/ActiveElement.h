#pragma once
// CActiveElement: the interactive object of a location, a picture that
// switches between named states. Least form: the state switch and its
// queries that the set-state action and the hint system call, with the
// fields they read; use, cursor, highlight and swipes come with the
// element's own issue.

#include "Core/Source/GameObjects/GameObject.h"

#include <string>
#include <vector>

namespace zk {

class CActiveElementState;

class CActiveElement : public CGameObject {
    ZK_RTTI_CLASS(CActiveElement)

public:
    CActiveElement() noexcept = default;

    // Switches to "Default" or to the first state of "States" with that
    // name: the picture goes into "Texture Name" and, with resize, the
    // state's size is applied. False for an unknown name, or when the
    // element has no "Texture Name" (the current state is changed then).
    virtual bool SetState(const std::string& name, bool resize);
    // "Default" first, then the state names in list order.
    virtual void GetStateNames(std::vector<std::string>& names);
    const std::string& GetCurState() const { return m_CurState; }

    std::string m_DefaultTexture;        // "Default Texture"
    float m_DefaultWidth = 10.0f;        // "Def Tex Width"
    float m_DefaultHeight = 10.0f;       // "Def Tex Height"
    std::string m_CurState = "Default";  // "m_CurState"

private:
    std::shared_ptr<CActiveElementState> FindState(const std::string& name);
};

}  // namespace zk
