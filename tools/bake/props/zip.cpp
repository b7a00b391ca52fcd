/*
 * Reads the archive's directory once, when the archive is opened, and afterwards fetches single
 * files by name. The constructor finds the end record, follows it to the directory and notes where
 * each file lies and how large it is. Read uses those notes to load one file and unpacks it if
 * needed. Both go through ReadBytes, which moves the one shared stream.
 */
#include "bake/props/zip.h"

#include <zlib.h>

namespace bake {
namespace {

// A fixed part of 22 bytes and a comment of up to 65535.
constexpr std::size_t LongestEndRecord = 22 + 0xffff;
constexpr std::size_t DirectoryEntrySize = 46;
constexpr std::size_t FileHeaderSize = 30;

/// Little-endian.
std::size_t NumberAt(std::string_view bytes, std::size_t offset, int size) {
    // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. Reading past the end
    // throws, because of at().
    std::size_t number = 0;
    for (int index = size - 1; index >= 0; --index)
        number = number << 8 | static_cast<unsigned char>(bytes.at(offset + index));
    return number;
}

} // namespace

Zip::Zip(const fs::path& file) : _path(file), _file(file, std::ios::binary) {
    const std::size_t size = fs::file_size(file), tailSize = std::min(size, LongestEndRecord);
    const std::string tail = ReadBytes(size - tailSize, tailSize);
    // A comment of unknown length may follow the record, so it is searched for from the back.
    const std::size_t end = tail.rfind("PK\5\6");
    if (end == std::string::npos) throw std::runtime_error(file.string() + " is not a zip archive");

    const std::string directory = ReadBytes(NumberAt(tail, end + 16, 4), NumberAt(tail, end + 12, 4));
    for (std::size_t start = 0; start < directory.size();) {
        const auto field = [&](std::size_t offset, int bytes) { return NumberAt(directory, start + offset, bytes); };
        const std::size_t nameSize = field(28, 2), extraSize = field(30, 2), commentSize = field(32, 2);
        _entries[directory.substr(start + DirectoryEntrySize, nameSize)] = {
            .Header = field(42, 4), .PackedSize = field(20, 4), .Size = field(24, 4), .IsPacked = field(10, 2) != 0};
        // Entries vary in length: a name of 9 bytes with no extras or comment takes 46 + 9 = 55.
        start += DirectoryEntrySize + nameSize + extraSize + commentSize;
    }
}

std::string Zip::Read(const std::string& name) {
    if (!Has(name)) throw std::runtime_error(_path.string() + " has no " + name);
    const Entry& entry = _entries.at(name);
    const std::string header = ReadBytes(entry.Header, FileHeaderSize);
    // The header before the data has its own name and extra fields, which may differ in length
    // from the directory's, so they are measured here. The packed size comes from the directory.
    const std::size_t nameAndExtraSize = NumberAt(header, 26, 2) + NumberAt(header, 28, 2);
    std::string packed = ReadBytes(entry.Header + FileHeaderSize + nameAndExtraSize, entry.PackedSize);
    if (!entry.IsPacked) return packed;

    std::string bytes(entry.Size, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(bytes.data()),
                    .avail_out = static_cast<uInt>(bytes.size())};
    // Negative window bits mean bare deflate data, without the zlib header that inflate would
    // otherwise expect.
    inflateInit2(&stream, -MAX_WBITS);
    // All input and room for the whole output are there, so one call must reach the end of the
    // stream; any other result counts as damage.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error(name + " is damaged in " + _path.string());
    return bytes;
}

std::string Zip::ReadBytes(std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // A short read fails as well, so callers get exactly `count` bytes or an error.
    if (!_file.seekg(offset).read(bytes.data(), count)) throw std::runtime_error(_path.string() + " cannot be read");
    return bytes;
}

} // namespace bake
