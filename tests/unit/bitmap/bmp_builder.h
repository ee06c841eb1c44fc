// Small .BMP files built byte by byte for the bitmap tests: headers with every field settable,
// so a test can make a valid picture or one whose header lies in one chosen way.
#pragma once

#include <cstdint>
#include <vector>

namespace qv::test {

struct BmpSpec {
    std::uint32_t headerSize = 40;  // 12: the core header
    std::int32_t width = 2;
    std::int32_t height = 2;  // negative: top-down
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t colours = 0;           // declared colour count (information header)
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries written
    std::vector<std::uint8_t> data;      // the pixel data as stored
    std::int64_t fileSizeDelta = 0;      // added to the true size in the file header
    std::int64_t dataOffsetDelta = 0;    // added to the true data offset
    std::uint32_t dataSizeField = 0;     // the information header's image size
};

inline void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline std::vector<std::uint8_t> BuildBmp(const BmpSpec& s) {
    const bool core = s.headerSize == 12;
    const std::uint32_t entry = core ? 3 : 4;
    const auto dataOffset = static_cast<std::uint32_t>(14 + s.headerSize + s.palette.size() * entry);
    const auto fileSize = static_cast<std::uint32_t>(dataOffset + s.data.size());
    std::vector<std::uint8_t> b = {'B', 'M'};
    Put32(b, static_cast<std::uint32_t>(fileSize + s.fileSizeDelta));
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(dataOffset + s.dataOffsetDelta));
    Put32(b, s.headerSize);
    if (core) {
        Put16(b, static_cast<std::uint32_t>(s.width));
        Put16(b, static_cast<std::uint32_t>(s.height));
        Put16(b, s.planes);
        Put16(b, s.bits);
    } else {
        Put32(b, static_cast<std::uint32_t>(s.width));
        Put32(b, static_cast<std::uint32_t>(s.height));
        Put16(b, s.planes);
        Put16(b, s.bits);
        Put32(b, s.compression);
        Put32(b, s.dataSizeField);
        Put32(b, 2835);
        Put32(b, 2835);
        Put32(b, s.colours);
        Put32(b, 0);
        while (b.size() < 14 + s.headerSize) b.push_back(0);
    }
    for (std::uint32_t c : s.palette) {
        b.push_back(static_cast<std::uint8_t>(c));
        b.push_back(static_cast<std::uint8_t>(c >> 8));
        b.push_back(static_cast<std::uint8_t>(c >> 16));
        if (!core) b.push_back(0);
    }
    b.insert(b.end(), s.data.begin(), s.data.end());
    return b;
}

}  // namespace qv::test
