#pragma once
// CChangeAETypeAction: kept so that maps naming it still load, with its
// "Active Element" and "Cursor type"; firing it changes nothing and writes
// the lines that point a designer at it.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CActiveElement;

class CChangeAETypeAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeAETypeAction)

public:
    CChangeAETypeAction() = default;

    reference_ptr<CActiveElement> m_ActiveElement;  // "Active Element"
    std::string m_CursorType;                       // "Cursor type"

protected:
    // Five error lines; true.
    bool DoFireAction() override;
};

}  // namespace zk
