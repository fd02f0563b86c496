#pragma once
// CRenderToTextureAction: asks the 2D scene of its map whose "Render
// Texture Name" it names to draw its render texture again, at a downscale
// held to 1..16. Answers true whether or not a scene matched.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>
#include <string>

namespace zk {

class CRenderToTextureAction : public CActionLogic {
    ZK_RTTI_CLASS(CRenderToTextureAction)

public:
    CRenderToTextureAction() = default;

    int32_t m_RenderTextureDownscale = 1;  // "Render Texture Downscale"
    std::string m_TextureName;             // "Texture Name"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
