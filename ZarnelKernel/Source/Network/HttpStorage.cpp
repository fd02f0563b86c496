#include "ZarnelKernel/Source/Network/HttpStorage.h"

#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/GZipStream.h"
#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpVocabulary.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"
#include "ZarnelKernel/Source/Network/HttpStorageListing.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Threading/Thread.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <new>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

using HttpStorageTree::FileRecord;
using HttpStorageTree::Node;
using VirtualFileSystem::StatInfo;

namespace {

constexpr char kHttpStorageSource[] = "ZarnelKernel/Source/Network/HttpStorage";
constexpr char kConnect[] = ZK_NS_STR "::HttpStorage::Connect";
constexpr char kCreateDirectory[] = ZK_NS_STR "::HttpStorage::CreateDirectory";
constexpr char kRemove[] = ZK_NS_STR "::HttpStorage::Remove";
constexpr char kLoadFile[] = ZK_NS_STR "::HttpStorage::LoadFile";

// A caller waiting for another operation tests the busy flag this often.
constexpr uint32_t kBusyPollMs = 15;
constexpr int kListingAttempts = 3;

// What a reading file of an empty record looks at.
const uint8_t kNoBytes[1] = {0};

bool Succeeded(IHttpRequest& request) {
    return request.GetStatus() == HttpRequestStatus::Completed && IsHttpSuccess(request.GetStatusCode());
}

// Downloads into a fresh memory stream, rewound; empty on any failure.
std::shared_ptr<IStream> Download(IHttpRequest& request) {
    std::shared_ptr<IStream> stream = MemoryStream::Create();
    if (!request.SendGet(stream, 0)) return nullptr;
    request.Wait();
    if (!Succeeded(request)) return nullptr;
    stream->Seek(0, SeekBegin);
    return stream;
}

std::shared_ptr<IStream> CopyOf(IStream& stream) {
    const uint32_t size = stream.GetSize();
    if (size == 0 || !stream.GetData()) return MemoryStream::Create();
    return MemoryStream::Create(stream.GetData(), size, true, true);
}

}  // namespace

class HttpStorage::BusyScope {
public:
    explicit BusyScope(HttpStorage& storage) : m_Storage(storage) { m_Storage.AcquireBusy(); }
    ~BusyScope() { m_Storage.ReleaseBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    HttpStorage& m_Storage;
};

HttpStorage::HttpStorage() = default;

HttpStorage::~HttpStorage() { HttpStorageTree::FreeTree(m_Root); }

void HttpStorage::AcquireBusy() {
    // Tested and set in one step under the lock, so two callers never pass
    // together.
    for (;;) {
        {
            ScopedLock lock(m_StorageLock);
            if (!m_Busy) {
                m_Busy = true;
                return;
            }
        }
        Thread::Sleep(kBusyPollMs);
    }
}

void HttpStorage::ReleaseBusy() {
    ScopedLock lock(m_StorageLock);
    m_Busy = false;
}

bool HttpStorage::Connect(const char* address, const char* roots) {
    if (!address || !*address) {
        LogError(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage: Cannot connect, url is empty.");
        return false;
    }
    const Uri uri{std::string(address)};
    LogTrace(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage: Connecting to \"%s\"...",
             uri.GetRoot().ToString().c_str());

    const std::string rootsText = roots ? roots : "";
    std::vector<std::string> rootList;
    Tokenize(rootsText, rootList, ";", true, true);
    if (!rootsText.empty() && rootList.empty()) {
        LogError(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage:   Provided roots are not valid.");
        return false;
    }
    if (rootsText.empty()) rootList.emplace_back();

    BusyScope busy(*this);
    return ConnectRoots(uri, rootList);
}

bool HttpStorage::ConnectRoots(const Uri& uri, const std::vector<std::string>& roots) {
    if (m_Client) {
        LogError(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage:   Storage is already connected.");
        return false;
    }
    std::shared_ptr<HttpClient> client = HttpClient::Create(uri.GetRoot());
    if (!client) {
        LogError(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage:   Failed to create Http Client");
        return false;
    }
    // The listing is read against the new base, kept only on success.
    const Uri previousBase = m_BaseUri;
    m_BaseUri = uri;
    Node* root = HttpStorageTree::NewNode("", nullptr);
    uint32_t files = 0, directories = 0, lines = 0;
    for (const std::string& rootText : roots) {
        std::vector<std::string> segments;
        Tokenize(rootText, segments, "/\\", true, true);
        UriComponents components = uri.GetComponents();
        for (const std::string& segment : segments) components.AppendPath(segment + "/", false);
        std::string listing;
        if (!DownloadListing(components.ToUri(), listing)) {
            HttpStorageTree::FreeTree(root);
            m_BaseUri = previousBase;
            return false;
        }
        AddListing(root, rootText, listing, files, directories, lines);
    }
    LogTrace(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage:   Found %d files, %d directories, %d total",
             static_cast<int>(files), static_cast<int>(directories), static_cast<int>(lines));
    if (lines != files + directories)
        LogTrace(kHttpStorageSource, __LINE__, kConnect, 0,
                 "HttpStorage:   %d unknown nodes, will be removed on next commit",
                 static_cast<int>(lines - files - directories));
    m_Client = std::move(client);
    m_Root = root;
    LogTrace(kHttpStorageSource, __LINE__, kConnect, 0, "HttpStorage:   Connected.");
    return true;
}

bool HttpStorage::DownloadListing(const Uri& directory, std::string& listing) {
    HeaderMap headers;
    headers[HttpHeaderNames::AcceptEncoding] = "gzip, deflate";
    std::unique_ptr<IHttpRequest> request = CreateHttpRequest(directory, headers);
    if (!request) return false;
    // Every attempt starts from an empty stream: a transfer that died half
    // way leaves nothing in front of the next attempt's listing.
    std::shared_ptr<IStream> body;
    for (int attempt = 0; attempt < kListingAttempts && !body; ++attempt) body = Download(*request);
    if (!body) return false;

    const HeaderMap response = request->GetResponseHeaders();
    const auto encoding = response.find(HttpHeaderNames::ContentEncoding);
    const std::string encodingName = encoding == response.end() ? std::string() : encoding->second;
    if (encodingName != "gzip" && encodingName != "deflate") {
        const char* bytes = reinterpret_cast<const char*>(body->GetData());
        const size_t size = bytes ? body->GetSize() : 0;
        if (size > kMaxListingBytes) {
            LogError(kHttpStorageSource, __LINE__, kConnect, 0,
                     "HttpStorage:   The listing is larger than %zu bytes; refused.", kMaxListingBytes);
            return false;
        }
        listing.assign(bytes ? bytes : "", size);
        return true;
    }
    body->Seek(0, SeekBegin);
    std::shared_ptr<IStream> decoder =
        encodingName == "gzip" ? GZipStream::Create(body, true) : DeflateStream::Create(body, true);
    if (!decoder) return false;
    // Decoded straight into the text, in steps, and never past the cap.
    listing.clear();
    char step[65536];
    for (;;) {
        const uint32_t got = decoder->Read(step, sizeof step);
        if (got == 0) break;
        if (listing.size() + got > kMaxListingBytes) {
            LogError(kHttpStorageSource, __LINE__, kConnect, 0,
                     "HttpStorage:   The %s listing decodes to more than %zu bytes; refused.", encodingName.c_str(),
                     kMaxListingBytes);
            listing.clear();
            listing.shrink_to_fit();
            return false;
        }
        listing.append(step, got);
    }
    const auto* decoding = dynamic_cast<DeflateStreamImpl*>(decoder.get());
    if (!decoding || decoding->GetError() != DecodeError::None) {
        listing.clear();
        return false;
    }
    return true;
}

size_t HttpStorage::CutPosition(const std::string& rootText, std::string_view entryPath) const {
    // Listed paths begin with the base URI's path; the root is looked for
    // after it, so the root's own folder stays in the tree whatever the base.
    const std::string& basePath = m_BaseUri.GetComponents().path;
    const size_t offset = basePath == "/" ? 0 : basePath.size();
    const std::string path = ToLower(entryPath);
    const size_t found = path.find(ToLower(rootText), std::min(offset, path.size()));
    return found == std::string::npos ? offset : found;
}

void HttpStorage::AddListing(Node* root, const std::string& rootText, const std::string& text, uint32_t& files,
                             uint32_t& directories, uint32_t& lines) {
    bool first = true;
    size_t cut = 0;
    uint32_t refused = 0;
    ForEachListingLine(text, [&](std::string_view line) {
        ++lines;
        HttpListingEntry entry;
        if (!ParseListingLine(line, entry)) return;
        if (first) {
            cut = CutPosition(rootText, entry.path);
            first = false;
        }
        if (cut >= entry.path.size()) return;
        const bool isDirectory = entry.path.back() == '/';
        const std::string path = NormaliseStoragePath(entry.path.substr(cut));
        if (path.size() > kMaxListingPathLength ||
            static_cast<size_t>(std::count(path.begin(), path.end(), '/')) >= kMaxListingPathDepth) {
            ++refused;
            return;
        }
        Node* node = HttpStorageTree::FindOrCreatePath(root, path);
        if (isDirectory) {
            ++directories;
            return;
        }
        if (node == root) return;  // a file entry must name something below the root
        FileRecord* record = HttpStorageTree::NewFileRecord(node);
        record->size = entry.size;
        record->time = entry.time;
        HttpStorageTree::SetFileRecord(node, record);
        ++files;
    });
    if (refused > 0)
        LogError(kHttpStorageSource, __LINE__, kConnect, 0,
                 "HttpStorage:   %u listed paths are deeper than %zu levels or longer than %zu bytes; they are left "
                 "out.",
                 static_cast<unsigned>(refused), kMaxListingPathDepth, kMaxListingPathLength);
}

std::string HttpStorage::FileUrlPath(const Node* node) const {
    // The node's path below the base URI's path.
    std::string base = m_BaseUri.GetComponents().path;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + HttpStorageTree::NodePath(node);
}

bool HttpStorage::LoadFile(FileRecord& record) {
    if (record.data) return true;
    UriComponents components = m_BaseUri.GetComponents();
    components.SetPath(FileUrlPath(record.node), true);
    components.SetQuery("", false);
    components.fragment.clear();
    std::unique_ptr<IHttpRequest> request = CreateHttpRequest(components.ToUri());
    if (!request) return false;
    std::shared_ptr<IStream> data = Download(*request);
    if (!data) {
        LogTrace(kHttpStorageSource, __LINE__, kLoadFile, 0,
                 "HttpStorage:   Failed to download \"%s\" (status %d, HTTP %d).", request->GetUri().ToString().c_str(),
                 static_cast<int>(request->GetStatus()), request->GetStatusCode());
        return false;
    }
    record.data = data;
    return true;
}

Node* HttpStorage::Lookup(const std::string& normalised) {
    if (!m_Root) return nullptr;
    return HttpStorageTree::FindPath(m_Root, normalised);
}

VirtualFileSystem::IFile* HttpStorage::OpenFile(const std::string& path, int mode) {
    BusyScope busy(*this);
    const std::string normalised = NormaliseStoragePath(path);
    if (!m_Client || path.empty() || normalised.empty()) return nullptr;
    const size_t slash = normalised.rfind('/');
    const std::string parentPath = slash == std::string::npos ? std::string() : normalised.substr(0, slash);
    const std::string name = slash == std::string::npos ? normalised : normalised.substr(slash + 1);
    Node* parent = Lookup(parentPath);
    if (!parent) return nullptr;
    Node* target = HttpStorageTree::FindChild(parent, name);
    if (target && !target->file) return nullptr;  // a directory

    if (mode != 0) {
        if (!target) {
            if (mode == 3) return nullptr;
            target = HttpStorageTree::NewNode(name, parent);
            HttpStorageTree::SetFileRecord(target, HttpStorageTree::NewFileRecord(target));
        }
        ScopedLock lock(m_FileLock);
        FileRecord* record = target->file;
        if (record->readers != 0 || record->writers != 0) return nullptr;
        std::shared_ptr<IStream> stream = record->data ? CopyOf(*record->data) : MemoryStream::Create();
        HttpFile* file = new (std::nothrow) HttpFile(this, stream, nullptr);
        if (!file) return nullptr;
        m_Writers[file] = record;
        ++record->writers;
        return file;
    }

    if (!target) return nullptr;
    ScopedLock lock(m_FileLock);
    FileRecord* record = target->file;
    if (record->writers != 0 || !LoadFile(*record) || !record->data) return nullptr;
    // A view of the record's bytes; a window when they are not one block in
    // memory (windows of one record share the file lock while reading).
    IStream& data = *record->data;
    std::shared_ptr<IStream> stream;
    if (data.GetData())
        stream = MemoryStream::Create(data.GetData(), data.GetSize(), false, false);
    else if (data.GetSize() != 0)
        stream = RangeStream::Create(record->data, 0, data.GetSize(), &m_FileLock, true);
    if (!stream) stream = MemoryStream::Create(kNoBytes, 0, false, false);
    HttpFile* file = new (std::nothrow) HttpFile(this, stream, record->data);
    if (!file) return nullptr;
    m_Readers[file] = record;
    ++record->readers;
    return file;
}

void HttpStorage::OnFileClosed(HttpFile* file) {
    ScopedLock lock(m_FileLock);
    auto reader = m_Readers.find(file);
    if (reader != m_Readers.end()) {
        --reader->second->readers;
        m_Readers.erase(reader);
    }
    auto writer = m_Writers.find(file);
    if (writer != m_Writers.end()) {
        FileRecord* record = writer->second;
        --record->writers;
        record->time = GetUnixTime();
        // Written bytes replace the server's, also when the file was emptied.
        record->data = CopyOf(*file->GetStream());
        record->node->state = HttpStorageTree::NodeChanged;
        m_Writers.erase(writer);
    }
}

bool HttpStorage::CreateDirectory(const std::string& path) {
    BusyScope busy(*this);
    const std::string normalised = NormaliseStoragePath(path);
    LogTrace(kHttpStorageSource, __LINE__, kCreateDirectory, 0, "HttpStorage: Creating directory \"%s\"",
             normalised.c_str());
    if (!m_Client) {
        LogTrace(kHttpStorageSource, __LINE__, kCreateDirectory, 0, "HttpStorage:   Storage is not connected.");
        return false;
    }
    if (normalised.empty()) {
        LogTrace(kHttpStorageSource, __LINE__, kCreateDirectory, 0, "HttpStorage:   Path is empty.");
        return false;
    }
    const size_t slash = normalised.rfind('/');
    const std::string parentPath = slash == std::string::npos ? std::string() : normalised.substr(0, slash);
    const std::string name = slash == std::string::npos ? normalised : normalised.substr(slash + 1);
    Node* parent = Lookup(parentPath);
    if (!parent) return false;
    Node* target = HttpStorageTree::FindChild(parent, name);
    if (!target || target->state == HttpStorageTree::NodeRemoved) {
        if (!target) target = HttpStorageTree::NewNode(name, parent);
        if (!target) {
            LogTrace(kHttpStorageSource, __LINE__, kCreateDirectory, 0,
                     "HttpStorage:   INTERNAL ERROR: Failed to create node.");
            return false;
        }
        HttpStorageTree::SetFileRecord(target, nullptr);
        target->state = HttpStorageTree::NodeChanged;
        return true;
    }
    if (target->file) {
        LogTrace(kHttpStorageSource, __LINE__, kCreateDirectory, 0,
                 "HttpStorage:   File with same name already exists.");
        return false;
    }
    return true;
}

bool HttpStorage::Remove(const std::string& path) {
    BusyScope busy(*this);
    const std::string normalised = NormaliseStoragePath(path);
    LogTrace(kHttpStorageSource, __LINE__, kRemove, 0, "HttpStorage: Removing \"%s\"", normalised.c_str());
    if (!m_Client) {
        LogTrace(kHttpStorageSource, __LINE__, kRemove, 0, "HttpStorage:   Storage is not connected.");
        return false;
    }
    Node* target = Lookup(normalised);
    if (!target || target->state == HttpStorageTree::NodeRemoved) {
        LogTrace(kHttpStorageSource, __LINE__, kRemove, 0, "HttpStorage:   Item does not exists.");
        return false;
    }
    ScopedLock lock(m_FileLock);
    if (target->file && (target->file->readers != 0 || target->file->writers != 0)) {
        LogTrace(kHttpStorageSource, __LINE__, kRemove, 0, "HttpStorage:   File is in use.");
        return false;
    }
    if (!target->file && !target->children.empty()) {
        LogTrace(kHttpStorageSource, __LINE__, kRemove, 0, "HttpStorage:   Directory is not empty.");
        return false;
    }
    if (target->file) HttpStorageTree::SetFileRecord(target, HttpStorageTree::NewFileRecord(target));
    target->state = HttpStorageTree::NodeRemoved;
    return true;
}

bool HttpStorage::StatNode(Node* node, StatInfo& info) {
    if (!m_Client || !node || node->state == HttpStorageTree::NodeRemoved) return false;
    info.path = HttpStorageTree::NodePath(node);
    info.reserved = 0;
    if (node->file) {
        info.kind = VirtualFileSystem::StatKindFile;
        info.size = node->file->data ? node->file->data->GetSize() : node->file->size;
    } else {
        info.kind = VirtualFileSystem::StatKindDirectory;
        info.size = 0;
    }
    return true;
}

bool HttpStorage::Stat(const std::string& path, StatInfo& info) {
    BusyScope busy(*this);
    return StatNode(Lookup(NormaliseStoragePath(path)), info);
}

bool HttpStorage::GetFileTime(const std::string& path, int64_t& time) {
    BusyScope busy(*this);
    Node* node = Lookup(NormaliseStoragePath(path));
    if (!m_Client || !node || !node->file || node->state == HttpStorageTree::NodeRemoved) return false;
    time = node->file->time;
    return true;
}

VirtualFileSystem::IIterator<StatInfo>* HttpStorage::OpenIterator(const std::string& path, bool recursive) {
    BusyScope busy(*this);
    Node* node = Lookup(NormaliseStoragePath(path));
    if (!m_Client || !node || node->state == HttpStorageTree::NodeRemoved) return nullptr;
    std::vector<Node*> nodes;
    if (!recursive) {
        nodes = node->children;
    } else {
        // The node itself (unless it is the root), then depth first each
        // child followed by its subtree.
        std::vector<Node*> pending;
        if (node->parent)
            pending.push_back(node);
        else
            pending.assign(node->children.rbegin(), node->children.rend());
        while (!pending.empty()) {
            Node* next = pending.back();
            pending.pop_back();
            nodes.push_back(next);
            pending.insert(pending.end(), next->children.rbegin(), next->children.rend());
        }
    }
    return new (std::nothrow) HttpStorageIterator(this, std::move(nodes));
}

HttpFile::HttpFile(HttpStorage* storage, std::shared_ptr<IStream> stream, std::shared_ptr<IStream> keepAlive)
    : m_Stream(std::move(stream)), m_KeepAlive(std::move(keepAlive)), m_Storage(storage) {}

HttpFile::~HttpFile() { Close(); }

void HttpFile::Release() { delete this; }

void HttpFile::Close() {
    if (!m_Stream) return;
    m_Storage->OnFileClosed(this);
    m_Stream.reset();
    m_KeepAlive.reset();
}

bool HttpFile::SetSize(uint32_t size) { return m_Stream && m_Stream->SetSize(size); }
uint32_t HttpFile::GetSize() { return m_Stream ? m_Stream->GetSize() : 0; }
bool HttpFile::IsEOF() { return !m_Stream || m_Stream->IsEOF(); }
bool HttpFile::Seek(int32_t offset, int origin) {
    return m_Stream && m_Stream->IsSeekable() && m_Stream->Seek(offset, origin);
}
uint32_t HttpFile::Tell() { return m_Stream ? m_Stream->Tell() : 0; }
int HttpFile::GetChar() { return m_Stream ? m_Stream->ReadByte() : -1; }
int HttpFile::PutChar(int byte) { return m_Stream ? m_Stream->WriteByte(static_cast<uint8_t>(byte)) : 0; }
uint32_t HttpFile::Read(void* buffer, uint32_t count) { return m_Stream ? m_Stream->Read(buffer, count) : 0; }
uint32_t HttpFile::Write(const void* buffer, uint32_t count) { return m_Stream ? m_Stream->Write(buffer, count) : 0; }

HttpStorageIterator::HttpStorageIterator(HttpStorage* storage, std::vector<Node*> nodes)
    : m_Storage(storage), m_Nodes(std::move(nodes)) {}

bool HttpStorageIterator::Next() {
    while (m_Cursor < m_Nodes.size()) {
        Node* node = m_Nodes[m_Cursor++];
        HttpStorage::BusyScope busy(*m_Storage);
        if (m_Storage->StatNode(node, m_Current)) return true;
    }
    return false;
}

void HttpStorageIterator::Reset() {
    m_Current = StatInfo();
    m_Cursor = 0;
}

VirtualFileSystem::IStorage* CreateHttpStorage(const char* address, const char* roots) {
    HttpStorage* storage = new (std::nothrow) HttpStorage();
    if (!storage) return nullptr;
    if (!storage->Connect(address, roots)) {
        delete storage;
        return nullptr;
    }
    return storage;
}

#endif

}  // namespace ZK_NS
