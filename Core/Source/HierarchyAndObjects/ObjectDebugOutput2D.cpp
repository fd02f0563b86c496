// The 2D object's lines of the log chain: place, pivot, scale, rotation,
// size and colour, local and absolute.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/ObjectDebugOutput.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CHierarchyObject2D::log(const std::string& prefix) {
    CVisibleObject::log(prefix);
    const char* function = "zk::CHierarchyObject2D::log";
    const std::string position = FormatVec2(m_Position);
    const std::string positionAbsolute = FormatVec2(GetPositionAbsolute());
    const std::string pivot = FormatVec2(m_Pivot);
    const std::string scale = FormatVec2(m_Scale);
    LogMessage(__FILE__, __LINE__, function, 0, "   Position: %s", position.c_str());
    LogMessage(__FILE__, __LINE__, function, 0, "   Position abs: %s", positionAbsolute.c_str());
    LogMessage(__FILE__, __LINE__, function, 0, "   Pivot: %s", pivot.c_str());
    LogMessage(__FILE__, __LINE__, function, 0, "   Scale: %s", scale.c_str());
    LogMessage(__FILE__, __LINE__, function, 0, "   Rotation: %f", static_cast<double>(m_Rotation));
    LogMessage(__FILE__, __LINE__, function, 0, "   Rotation abs: %f", static_cast<double>(GetRotationAbsolute()));
    LogMessage(__FILE__, __LINE__, function, 0, "   Size: %fx%f", static_cast<double>(m_Width),
               static_cast<double>(m_Height));
    LogMessage(__FILE__, __LINE__, function, 0, "   Color: 0x%08X", PackDebugColor(m_Color));
    LogMessage(__FILE__, __LINE__, function, 0, "   Color abs: 0x%08X", PackDebugColor(GetColorAbsolute()));
}

}  // namespace zk
