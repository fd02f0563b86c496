// Shader variables and sets: named constants kept for programs.

#include "NewRenderer/Source/LowLevel/ShaderVars.h"

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <cstring>

namespace zk {

int32_t cShaderVar::ElementSize(int kind) {
    switch (kind) {
        case kShaderVarInt:
        case kShaderVarFloat:
            return 4;
        case kShaderVarMatrix3:
            return 36;
        case kShaderVarMatrix4:
            return 64;
        default:
            return 0;
    }
}

cShaderVar::cShaderVar(int kind, const std::string& name, const void* data, int32_t count)
    : m_Kind(kind), m_Name(name) {
    Replace(kind, data, count);
}

bool cShaderVar::Replace(int kind, const void* data, int32_t count) {
    if (kind != m_Kind) return false;
    const int32_t bytes = count > 0 && data ? count * ElementSize(kind) : 0;
    m_Data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + bytes);
    return true;
}

int32_t cShaderVar::GetCount() const {
    const int32_t size = ElementSize(m_Kind);
    return size ? int32_t(m_Data.size()) / size : 0;
}

bool cShaderVar::SetMatrices4(const float* data, int32_t count) { return Replace(kShaderVarMatrix4, data, count); }
bool cShaderVar::SetMatrices3(const float* data, int32_t count) { return Replace(kShaderVarMatrix3, data, count); }
bool cShaderVar::SetValues1(const float* data, int32_t count) { return Replace(kShaderVarFloat, data, count); }
bool cShaderVar::SetValues0(const int32_t* data, int32_t count) { return Replace(kShaderVarInt, data, count); }

std::shared_ptr<IShaderVar> cShaderVarsSet::Set(int kind, const std::string& name, const void* data, int32_t count) {
    for (const std::shared_ptr<cShaderVar>& variable : m_Variables) {
        if (variable->GetName() != name) continue;
        // A variable of another kind keeps its value.
        if (variable->GetKind() == kind) {
            switch (kind) {
                case kShaderVarInt:
                    variable->SetValues0(static_cast<const int32_t*>(data), count);
                    break;
                case kShaderVarFloat:
                    variable->SetValues1(static_cast<const float*>(data), count);
                    break;
                case kShaderVarMatrix3:
                    variable->SetMatrices3(static_cast<const float*>(data), count);
                    break;
                default:
                    variable->SetMatrices4(static_cast<const float*>(data), count);
                    break;
            }
        }
        return variable;
    }
    auto variable = std::make_shared<cShaderVar>(kind, name, data, count);
    m_Variables.push_back(variable);
    return variable;
}

std::shared_ptr<IShaderVar> cShaderVarsSet::SetMatrices4(const std::string& name, const float* data, int32_t count) {
    return Set(kShaderVarMatrix4, name, data, count);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetMatrices3(const std::string& name, const float* data, int32_t count) {
    return Set(kShaderVarMatrix3, name, data, count);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetValues1(const std::string& name, const float* data, int32_t count) {
    return Set(kShaderVarFloat, name, data, count);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetValues0(const std::string& name, const int32_t* data, int32_t count) {
    return Set(kShaderVarInt, name, data, count);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetMatrix4(const std::string& name, const float* data) {
    return Set(kShaderVarMatrix4, name, data, 1);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetMatrix3(const std::string& name, const float* data) {
    return Set(kShaderVarMatrix3, name, data, 1);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetValue1(const std::string& name, float value) {
    return Set(kShaderVarFloat, name, &value, 1);
}
std::shared_ptr<IShaderVar> cShaderVarsSet::SetValue0(const std::string& name, int32_t value) {
    return Set(kShaderVarInt, name, &value, 1);
}

const std::string* cShaderVarsSet::SetDefine(const std::string& name, const std::string& value) {
    auto found = m_Defines.find(name);
    if (found == m_Defines.end()) {
        found = m_Defines.emplace(name, value).first;
    } else if (found->second != value) {
        found->second = value;
    } else if (!m_DefinesChanged) {
        return nullptr;
    }
    m_DefinesChanged = true;
    return &found->second;
}

void cShaderVarsSet::SetFlipY(const std::string& name) {
    for (const std::shared_ptr<cShaderVar>& variable : m_Variables)
        if (variable->GetName() == name) {
            variable->SetFlipY();
            return;
        }
}

void cShaderVarsSet::Apply(IRenderer* renderer, IShaderProgram* program) {
    if (!program) return;
    for (const std::shared_ptr<cShaderVar>& variable : m_Variables) {
        const int location = program->GetLocation(variable->GetName());
        if (location < 0) continue;
        const int32_t count = variable->GetCount();
        if (count <= 0) continue;
        const uint8_t* data = variable->GetData().data();
        switch (variable->GetKind()) {
            case kShaderVarInt: {
                int32_t values[1];
                if (count == 1) {
                    std::memcpy(values, data, 4);
                    program->SetInt(location, values[0]);
                } else {
                    program->SetInts(location, reinterpret_cast<const int32_t*>(data), count);
                }
                break;
            }
            case kShaderVarFloat: {
                float value;
                if (count == 1) {
                    std::memcpy(&value, data, 4);
                    program->SetFloat(location, value);
                } else {
                    program->SetFloats(location, reinterpret_cast<const float*>(data), count);
                }
                break;
            }
            case kShaderVarMatrix3:
                if (count == 1)
                    program->SetMatrix3(location, reinterpret_cast<const float*>(data));
                else
                    program->SetMatrices3(location, reinterpret_cast<const float*>(data), count);
                break;
            default:
                if (count == 1) {
                    float matrix[16];
                    std::memcpy(matrix, data, sizeof matrix);
                    // Scale by (1, -1, 1): the second column changes sign.
                    if (variable->IsFlipY() && renderer && renderer->IsRenderTargetFlipped())
                        for (int row = 0; row < 4; ++row) matrix[row * 4 + 1] = -matrix[row * 4 + 1];
                    program->SetMatrix4(location, matrix);
                } else {
                    program->SetMatrices4(location, reinterpret_cast<const float*>(data), count);
                }
                break;
        }
    }
}

}  // namespace zk
