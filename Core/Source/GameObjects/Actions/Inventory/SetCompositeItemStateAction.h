#pragma once
// CSetCompositeItemStateAction: applies the composite state "State" to
// "Target". Files saved with the old field name "State Texture" load into
// "State".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CItem;

class CSetCompositeItemStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetCompositeItemStateAction)

public:
    CSetCompositeItemStateAction() = default;

    uint32_t GetState() const { return m_State; }
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CItem> m_Target;  // "Target"
    uint32_t m_State = 0;           // "State"
};

}  // namespace zk
