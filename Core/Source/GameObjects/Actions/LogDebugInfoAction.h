#pragma once
// CLogDebugInfoAction: writes "Log text" as one message line of the log, with
// "Log level" as the line's level. The text is passed as an argument, never as
// the format, so a "%d" in it is logged literally.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CLogDebugInfoAction : public CActionLogic {
    ZK_RTTI_CLASS(CLogDebugInfoAction)

public:
    CLogDebugInfoAction() = default;

    int GetLogLevel() const { return m_LogLevel; }
    const std::string& GetLogText() const { return m_LogText; }

protected:
    bool DoFireAction() override;

private:
    int m_LogLevel = 1;
    std::string m_LogText;
};

}  // namespace zk
