#pragma once
// Named constants for shader programs. No back end of this engine compiles
// programs; the sets are kept so that callers can fill them and a program
// can take them over through IShaderProgram.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IRenderer;

// Kinds of a variable.
enum : int {
    kShaderVarInt = 0,      // 32-bit integers (texture stage numbers and the like)
    kShaderVarFloat = 1,    // 32-bit floats
    kShaderVarMatrix3 = 2,  // 3 x 3 floats
    kShaderVarMatrix4 = 3,  // 4 x 4 floats
};

// The program side of Apply: a location per name and one setter per kind for
// one element and for count elements.
class IShaderProgram {
public:
    virtual ~IShaderProgram() = default;
    // -1 when the program has no such variable.
    virtual int GetLocation(const std::string& name) = 0;
    virtual void SetInt(int location, int32_t value) = 0;
    virtual void SetInts(int location, const int32_t* values, int32_t count) = 0;
    virtual void SetFloat(int location, float value) = 0;
    virtual void SetFloats(int location, const float* values, int32_t count) = 0;
    virtual void SetMatrix3(int location, const float* matrix) = 0;
    virtual void SetMatrices3(int location, const float* matrices, int32_t count) = 0;
    virtual void SetMatrix4(int location, const float* matrix) = 0;
    virtual void SetMatrices4(int location, const float* matrices, int32_t count) = 0;
};

class IShaderVar {
public:
    virtual ~IShaderVar() = default;
    // Each replaces the data only when the variable has that kind.
    virtual bool SetMatrices4(const float* data, int32_t count) = 0;
    virtual bool SetMatrices3(const float* data, int32_t count) = 0;
    virtual bool SetValues1(const float* data, int32_t count) = 0;
    virtual bool SetValues0(const int32_t* data, int32_t count) = 0;
    virtual void SetFlipY() = 0;
    virtual const std::string& GetName() = 0;
};

class IShaderVarsSet {
public:
    virtual ~IShaderVarsSet() = default;
    virtual std::shared_ptr<IShaderVar> SetMatrices4(const std::string& name, const float* data, int32_t count) = 0;
    virtual std::shared_ptr<IShaderVar> SetMatrices3(const std::string& name, const float* data, int32_t count) = 0;
    virtual std::shared_ptr<IShaderVar> SetValues1(const std::string& name, const float* data, int32_t count) = 0;
    virtual std::shared_ptr<IShaderVar> SetValues0(const std::string& name, const int32_t* data, int32_t count) = 0;
    virtual std::shared_ptr<IShaderVar> SetMatrix4(const std::string& name, const float* data) = 0;
    virtual std::shared_ptr<IShaderVar> SetMatrix3(const std::string& name, const float* data) = 0;
    virtual std::shared_ptr<IShaderVar> SetValue1(const std::string& name, float value) = 0;
    virtual std::shared_ptr<IShaderVar> SetValue0(const std::string& name, int32_t value) = 0;
    // The stored text, or null when that value is already stored and nothing
    // changed since.
    virtual const std::string* SetDefine(const std::string& name, const std::string& value) = 0;
    virtual void SetFlipY(const std::string& name) = 0;
    virtual void Apply(IRenderer* renderer, IShaderProgram* program) = 0;
};

class cShaderVar : public IShaderVar {
public:
    cShaderVar(int kind, const std::string& name, const void* data, int32_t count);

    bool SetMatrices4(const float* data, int32_t count) override;
    bool SetMatrices3(const float* data, int32_t count) override;
    bool SetValues1(const float* data, int32_t count) override;
    bool SetValues0(const int32_t* data, int32_t count) override;
    void SetFlipY() override { m_FlipY = 1; }
    const std::string& GetName() override { return m_Name; }

    int GetKind() const { return m_Kind; }
    bool IsFlipY() const { return m_FlipY != 0; }
    int32_t GetCount() const;
    const std::vector<uint8_t>& GetData() const { return m_Data; }

    // Bytes of one element of a kind (4, 4, 36, 64).
    static int32_t ElementSize(int kind);

private:
    bool Replace(int kind, const void* data, int32_t count);

    int m_Kind;
    std::vector<uint8_t> m_Data;
    std::string m_Name;
    uint8_t m_FlipY = 0;
};

class cShaderVarsSet : public IShaderVarsSet {
public:
    std::shared_ptr<IShaderVar> SetMatrices4(const std::string& name, const float* data, int32_t count) override;
    std::shared_ptr<IShaderVar> SetMatrices3(const std::string& name, const float* data, int32_t count) override;
    std::shared_ptr<IShaderVar> SetValues1(const std::string& name, const float* data, int32_t count) override;
    std::shared_ptr<IShaderVar> SetValues0(const std::string& name, const int32_t* data, int32_t count) override;
    std::shared_ptr<IShaderVar> SetMatrix4(const std::string& name, const float* data) override;
    std::shared_ptr<IShaderVar> SetMatrix3(const std::string& name, const float* data) override;
    std::shared_ptr<IShaderVar> SetValue1(const std::string& name, float value) override;
    std::shared_ptr<IShaderVar> SetValue0(const std::string& name, int32_t value) override;
    const std::string* SetDefine(const std::string& name, const std::string& value) override;
    void SetFlipY(const std::string& name) override;
    void Apply(IRenderer* renderer, IShaderProgram* program) override;

    const std::vector<std::shared_ptr<cShaderVar>>& GetVariables() const { return m_Variables; }
    bool DefinesChanged() const { return m_DefinesChanged; }

private:
    std::shared_ptr<IShaderVar> Set(int kind, const std::string& name, const void* data, int32_t count);

    std::vector<std::shared_ptr<cShaderVar>> m_Variables;
    std::map<std::string, std::string> m_Defines;
    bool m_DefinesChanged = false;
};

}  // namespace zk
