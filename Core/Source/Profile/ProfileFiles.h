#pragma once
// Files of the players' profiles on disk. Nothing is ever truncated in
// place: a save first writes every new file beside its target under a
// temporary name, then records the list of files it is about to replace in
// a commit file (itself written to a temporary name and renamed), and only
// then renames the new files over the old ones. A process that dies before
// the commit file exists leaves the previous set untouched; one that dies
// after it is finished on the next start (Recover). Either way the next run
// reads a whole set: the previous one or the new one.

#include <memory>
#include <string>
#include <vector>

namespace zk {

class IXMLNode;

namespace ProfileFiles {

// The XML text of a node tree (special characters escaped).
std::string SerializeTree(IXMLNode& root);
// The tree read from the file at the engine path, or empty when the file is
// missing or does not parse.
std::shared_ptr<IXMLNode> LoadTree(const std::string& path);
// The file's bytes; false when it cannot be read.
bool ReadAll(const std::string& path, std::string& out);
bool Exists(const std::string& path);
// Writes the bytes to a temporary file and renames it over the target.
bool WriteReplacing(const std::string& path, const std::string& bytes);
// Deletes the file; false when there was none (or it could not go).
bool Remove(const std::string& path);
// Moves a damaged file out of the way, keeping its bytes for whoever can
// recover them: renamed in its folder to its name followed by ".corrupt" (or
// ".<n>.corrupt" when that name is taken; an existing file is never
// replaced). False, logged, when the file exists and could not be moved;
// true when it was moved or there was no such file.
bool SetAside(const std::string& path);

// A group of file writes and deletions that land together.
class CSaveTransaction {
public:
    // folder: the engine path of the folder every file lies in.
    explicit CSaveTransaction(std::string folder);
    ~CSaveTransaction();
    CSaveTransaction(const CSaveTransaction&) = delete;
    CSaveTransaction& operator=(const CSaveTransaction&) = delete;

    // Writes the bytes under a temporary name; name is relative to the
    // folder. False (logged) when the write failed; nothing is then staged.
    bool Stage(const std::string& name, const std::string& bytes);
    // The file is deleted when the transaction commits.
    void Delete(const std::string& name);
    // Makes the staged files the current ones and performs the deletions.
    // False (logged) when the commit record could not be written: the
    // previous files then stay and the staged ones are removed.
    bool Commit();

    // Finishes a commit a dead process left half done, or removes the
    // temporary files of one that never committed.
    static void Recover(const std::string& folder);

private:
    std::string m_Folder;
    std::vector<std::string> m_Staged;
    std::vector<std::string> m_Deleted;
    bool m_Done = false;
};

}  // namespace ProfileFiles
}  // namespace zk
