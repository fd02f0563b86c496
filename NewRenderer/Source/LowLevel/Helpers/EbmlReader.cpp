// The EBML element tree: readers, lazy navigation and value reads.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"

#include <cstring>
#include <vector>

namespace zk {

ebml_reader_t::ebml_reader_t(ebml_stream_t* source, ebml_pool_t* sharedPool) : stream(source) {
    if (sharedPool) {
        pool = sharedPool;
    } else {
        pool = new ebml_pool_t();
        ownsPool = true;
    }
    root.document = this;
    root.id = 0;
    root.dataStart = 0;
    root.dataEnd = kEbmlUnboundedEnd;
    root.size = -1;
}

ebml_reader_t::~ebml_reader_t() { ebml_reader_close(this); }

std::unique_ptr<ebml_reader_t> ebml_reader_create(ebml_stream_t* stream) {
    return std::make_unique<ebml_reader_t>(stream, nullptr);
}

std::unique_ptr<ebml_reader_t> ebml_reader_create_companion(ebml_stream_t* stream, ebml_reader_t* other) {
    if (!other || !other->pool) return ebml_reader_create(stream);
    return std::make_unique<ebml_reader_t>(stream, other->pool);
}

void ebml_reader_close(ebml_reader_t* reader) {
    if (!reader) return;
    if (reader->ownsPool) delete reader->pool;
    reader->pool = nullptr;
    reader->ownsPool = false;
    reader->root.firstChild = nullptr;
    reader->header.DocType.clear();
}

ebml_element_t* ebml_reader_root(ebml_reader_t* reader) { return reader ? &reader->root : nullptr; }

ebml_cursor_t ebml_cursor_at(const ebml_element_t* element) {
    ebml_cursor_t cursor;
    cursor.element = element;
    if (element) {
        cursor.stream = element->document ? element->document->stream : nullptr;
        cursor.position = element->dataStart;
    }
    return cursor;
}

namespace {

// One byte inside the cursor's element: a byte exactly at the data end reads
// as 0 without advancing, so values cut by the element's end read as zeros.
int ReadByte(ebml_cursor_t& cursor, uint8_t& byte) {
    const ebml_element_t* element = cursor.element;
    if (!element || !cursor.stream) return kEbmlReadError;
    if (cursor.position < element->dataStart) return kEbmlReadError;
    if (cursor.position > element->dataEnd) {
        cursor.position = element->dataEnd;
        return kEbmlReadError;
    }
    if (cursor.position == element->dataEnd) {
        byte = 0;
        return kEbmlOk;
    }
    const int64_t offset = cursor.position - cursor.cacheStart;
    if (offset < 0 || offset >= cursor.cacheLength) {
        // The next bytes up to the element's end in one read; where that
        // read fails (the file ends first), the byte alone, as before.
        const int64_t left = element->dataEnd - cursor.position;
        int count = left < ebml_cursor_t::kCacheBytes ? int(left) : ebml_cursor_t::kCacheBytes;
        cursor.cacheLength = 0;
        if (count > 1 && cursor.stream->read(cursor.position, cursor.cache, uint32_t(count)) != 0) count = 1;
        if (count == 1 && cursor.stream->read(cursor.position, cursor.cache, 1) != 0) return kEbmlReadError;
        cursor.cacheStart = cursor.position;
        cursor.cacheLength = count;
    }
    byte = cursor.cache[cursor.position - cursor.cacheStart];
    ++cursor.position;
    return kEbmlOk;
}

int LeadingLength(uint8_t first) {
    if (first == 0) return 9;
    int length = 1;
    for (uint8_t mask = 0x80; !(first & mask); mask >>= 1) ++length;
    return length;
}

bool AddWithin(int64_t a, int64_t b, int64_t& sum) {
    if (b < 0 || a > kEbmlUnboundedEnd - b) return false;
    sum = a + b;
    return true;
}

// Reads the header of the element at `position` inside `parent`.
int ReadElementHeader(ebml_element_t* parent, int64_t position, ebml_element_t& out) {
    ebml_reader_t* document = parent->document;
    ebml_cursor_t cursor = ebml_cursor_at(parent);
    if (position < parent->dataStart) position = parent->dataStart;
    if (position > parent->dataEnd) position = parent->dataEnd;
    cursor.position = position;

    uint8_t first = 0;
    if (int code = ReadByte(cursor, first); code != kEbmlOk) return code;
    const int idLength = LeadingLength(first);
    if (idLength > 4) return kEbmlBadId;
    uint32_t id = first;
    for (int i = 1; i < idLength; ++i) {
        uint8_t byte = 0;
        if (int code = ReadByte(cursor, byte); code != kEbmlOk) return code;
        id = (id << 8) | byte;
    }
    if (id >= 0x7FFFFFFFu) return kEbmlBadId;
    if (uint64_t(idLength) > document->header.EBMLMaxIDLength) return kEbmlIdTooLong;

    uint64_t size = 0;
    int sizeLength = 0;
    if (int code = ebml_read_vint(cursor, true, size, sizeLength); code != kEbmlOk) return code;
    if (uint64_t(sizeLength) > document->header.EBMLMaxSizeLength) return kEbmlSizeTooLong;

    out = ebml_element_t();
    out.document = document;
    out.parent = parent;
    out.id = id;
    out.dataStart = cursor.position;
    out.headerLength = uint64_t(idLength + sizeLength);
    const uint64_t unknown = (uint64_t(1) << (7 * sizeLength)) - 1;
    if (size == unknown) {
        out.size = -1;
        out.dataEnd = kEbmlUnboundedEnd;
    } else {
        out.size = int64_t(size);
        if (!AddWithin(out.dataStart, out.size, out.dataEnd)) return kEbmlBadSize;
    }
    return kEbmlOk;
}

ebml_element_t* Remember(ebml_element_t* parent, const ebml_element_t& read, int& code) {
    ebml_element_t* record = parent->document->pool ? parent->document->pool->Take() : nullptr;
    if (!record) {
        code = kEbmlReadError;
        return nullptr;
    }
    *record = read;
    return record;
}

ebml_element_t* Report(ebml_element_t* element, ebml_element_t* result, int& code, int value) {
    code = value;
    if (element && element->document) element->document->status = value;
    return result;
}

}  // namespace

int ebml_read_vint(ebml_cursor_t& cursor, bool stripMarker, uint64_t& value, int& length) {
    uint8_t first = 0;
    if (int code = ReadByte(cursor, first); code != kEbmlOk) return code;
    length = LeadingLength(first);
    // Nine bytes cannot hold a marker and a 64-bit value: no size or ID is
    // that long, and callers refuse it by the length.
    if (length > 8) {
        value = 0;
        return kEbmlOk;
    }
    uint64_t result = first;
    if (stripMarker) result &= ~uint64_t(0x80u >> (length - 1)) & 0xFF;
    for (int i = 1; i < length; ++i) {
        uint8_t byte = 0;
        if (int code = ReadByte(cursor, byte); code != kEbmlOk) return code;
        result = (result << 8) | byte;
    }
    value = result;
    return kEbmlOk;
}

int ebml_read_uint(ebml_cursor_t& cursor, int64_t size, uint64_t& value) {
    value = 0;
    if (size == 0) return kEbmlOk;
    if (size < 1 || size > 8) return kEbmlBadSize;
    uint64_t result = 0;
    for (int64_t i = 0; i < size; ++i) {
        uint8_t byte = 0;
        if (int code = ReadByte(cursor, byte); code != kEbmlOk) return code;
        result = (result << 8) | byte;
    }
    value = result;
    return kEbmlOk;
}

int ebml_read_float(ebml_cursor_t& cursor, int64_t size, double& value) {
    value = 0.0;
    if (size == 0) return kEbmlOk;
    if (size != 4 && size != 8) return kEbmlBadSize;
    uint64_t bits = 0;
    if (int code = ebml_read_uint(cursor, size, bits); code != kEbmlOk) return code;
    if (size == 4) {
        const uint32_t narrow = uint32_t(bits);
        float single = 0.0f;
        std::memcpy(&single, &narrow, sizeof(single));
        value = single;
    } else {
        std::memcpy(&value, &bits, sizeof(value));
    }
    return kEbmlOk;
}

int ebml_read_string(ebml_cursor_t& cursor, int64_t size, std::string& value) {
    if (size < 0 || size > kEbmlMaxStringSize) return kEbmlBadSize;
    value.clear();
    if (size == 0) return kEbmlOk;
    const ebml_element_t* element = cursor.element;
    if (!element || !cursor.stream || cursor.position < element->dataStart) return kEbmlReadError;
    int64_t end = 0;
    if (!AddWithin(cursor.position, size, end) || end > element->dataEnd) {
        cursor.position = element->dataEnd;
        return kEbmlReadError;
    }
    std::string bytes(size_t(size), '\0');
    if (cursor.stream->read(cursor.position, bytes.data(), uint32_t(size)) != 0) return kEbmlReadError;
    cursor.position = end;
    bytes.resize(std::strlen(bytes.c_str()));
    value = std::move(bytes);
    return kEbmlOk;
}

int ebml_read_uid(ebml_cursor_t& cursor, uint8_t (&value)[16]) {
    const ebml_element_t* element = cursor.element;
    if (!element || !cursor.stream || cursor.position < element->dataStart) return kEbmlReadError;
    uint8_t bytes[16] = {};
    if (cursor.stream->read(cursor.position, bytes, sizeof(bytes)) != 0) return kEbmlReadError;
    std::memcpy(value, bytes, sizeof(bytes));
    cursor.position += int64_t(sizeof(bytes));
    return kEbmlOk;
}

ebml_element_t* ebml_element_first_child(ebml_element_t* element, int& code) {
    if (!element || !element->document) return Report(element, nullptr, code, kEbmlReadError);
    if (element->firstChild) return Report(element, element->firstChild, code, kEbmlOk);
    if (element->size == 0) return Report(element, nullptr, code, kEbmlOk);
    ebml_element_t read;
    int result = ReadElementHeader(element, element->dataStart, read);
    if (result != kEbmlOk) return Report(element, nullptr, code, result);
    element->firstChild = Remember(element, read, result);
    return Report(element, element->firstChild, code, result);
}

ebml_element_t* ebml_element_next(ebml_element_t* element, int& code) {
    if (!element || !element->document) return Report(element, nullptr, code, kEbmlReadError);
    if (element->nextSibling) return Report(element, element->nextSibling, code, kEbmlOk);
    if (element->id == 0 || element->size < 0 || !element->parent) return Report(element, nullptr, code, kEbmlOk);
    const int64_t next = element->dataEnd;
    ebml_element_t* parent = element->parent;
    if (next > parent->dataEnd) return Report(element, nullptr, code, kEbmlBadSize);
    if (next == parent->dataEnd) return Report(element, nullptr, code, kEbmlOk);
    ebml_element_t read;
    int result = ReadElementHeader(parent, next, read);
    if (result != kEbmlOk) return Report(element, nullptr, code, result);
    element->nextSibling = Remember(parent, read, result);
    return Report(element, element->nextSibling, code, result);
}

ebml_element_t* ebml_element_at(ebml_element_t* parent, int64_t position, int& code) {
    if (!parent || !parent->document) return Report(parent, nullptr, code, kEbmlReadError);
    ebml_element_t read;
    int result = ReadElementHeader(parent, position, read);
    if (result != kEbmlOk) return Report(parent, nullptr, code, result);
    ebml_element_t* record = Remember(parent, read, result);
    return Report(parent, record, code, result);
}

ebml_element_t* ebml_element_find_child(ebml_element_t* element, uint32_t id, int& code) {
    ebml_element_t* child = ebml_element_first_child(element, code);
    while (child && child->id != id) child = ebml_element_next(child, code);
    return child;
}

ebml_element_t* ebml_element_next_same(ebml_element_t* element, int& code) {
    if (!element) return Report(element, nullptr, code, kEbmlReadError);
    ebml_element_t* next = ebml_element_next(element, code);
    while (next && next->id != element->id) next = ebml_element_next(next, code);
    return next;
}

void ebml_element_release(ebml_element_t* element) {
    if (!element || !element->document) return;
    ebml_element_t* parent = element->parent;
    if (parent) {
        if (parent->firstChild == element) {
            parent->firstChild = nullptr;
        } else {
            for (ebml_element_t* sibling = parent->firstChild; sibling; sibling = sibling->nextSibling) {
                if (sibling->nextSibling == element) {
                    sibling->nextSibling = nullptr;
                    break;
                }
            }
        }
    }
    // Its discovered descendants go too; an explicit stack, since a hostile
    // file can nest elements deeper than the call stack would bear.
    ebml_pool_t* pool = element->document->pool;
    if (!pool) return;
    std::vector<ebml_element_t*> pending;
    if (element->firstChild) pending.push_back(element->firstChild);
    while (!pending.empty()) {
        ebml_element_t* node = pending.back();
        pending.pop_back();
        if (node->nextSibling) pending.push_back(node->nextSibling);
        if (node->firstChild) pending.push_back(node->firstChild);
        pool->Give(node);
    }
    pool->Give(element);
}

}  // namespace zk
