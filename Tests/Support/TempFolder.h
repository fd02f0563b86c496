#pragma once
// A fresh folder under the system's temporary folder (made like mkdtemp, so
// no two tests share one), removed with its contents at the end of the scope.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZarnelTest {

class TempFolder {
public:
    // The folder is named "<prefix>-XXXXXX", under parent when one is given.
    explicit TempFolder(const std::string& prefix = "zarnel-test", const std::string& parent = "");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when the folder could not be made (then Root() is empty).
    bool Made() const { return !m_Root.empty(); }
    // The folder, without a trailing "/".
    const std::string& Root() const { return m_Root; }
    // A path inside the folder.
    std::string Path(const std::string& relative) const { return m_Root + "/" + relative; }
    std::string operator/(const std::string& relative) const { return Path(relative); }

    // Writes a file inside the folder, making its folders; answers its path.
    std::string Write(const std::string& relative, std::string_view bytes) const;
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    std::string Read(const std::string& relative) const;
    void MakeFolder(const std::string& relative) const;

private:
    std::string m_Root;
};

}  // namespace ZarnelTest
