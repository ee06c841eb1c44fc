// The bitmap reader: each depth and form decodes to the right pixels, and every header that
// does not fit its file is refused without reading outside it.
#include <gtest/gtest.h>

#include <string>

#include "bitmap/bmp_builder.h"
#include "dos/bitmap.h"

namespace qv {
namespace {

using test::BmpSpec;
using test::BuildBmp;

constexpr Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

PixelImage Decoded(const std::vector<std::uint8_t>& file) {
    PixelImage image;
    EXPECT_EQ(DecodeBitmap(file, image), BitmapResult::Ok);
    return image;
}

// Row y of the picture, left to right.
void ExpectRow(const PixelImage& image, int y, std::vector<Rgb> row) {
    ASSERT_EQ(image.width, static_cast<int>(row.size()));
    for (int x = 0; x < image.width; ++x)
        EXPECT_EQ(image.At(x, y), row[static_cast<std::size_t>(x)]) << "x=" << x;
}

// A 2 x 2 picture: red, green on the top row; blue, white below.
struct DepthCase {
    const char* name;
    BmpSpec layout;
};

BmpSpec Indexed(std::uint16_t bits, std::vector<std::uint8_t> data, std::uint32_t headerSize = 40) {
    BmpSpec s;
    s.headerSize = headerSize;
    s.bits = bits;
    s.palette = {kBlue, kWhite, kRed, kGreen};
    if (bits == 1) s.palette = {kBlue, kRed};
    // An information header declares its short table; a core header's table is always full.
    if (headerSize == 12)
        s.palette.resize(std::size_t{1} << bits, kBlack);
    else
        s.colours = static_cast<std::uint32_t>(s.palette.size());
    s.data = std::move(data);
    return s;
}

TEST(BitmapReader, EachDepthGivesItsPixelsTopRowFirst) {
    BmpSpec rgb;
    rgb.data = {0xFF, 0, 0,    0xFF, 0xFF, 0xFF, 0, 0,   // bottom row: blue, white (blue first in each)
                0,    0, 0xFF, 0,    0xFF, 0,    0, 0};  // top row: red, green
    BmpSpec topDown = rgb;
    topDown.height = -2;
    topDown.data = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0};
    const DepthCase cases[] = {
        {"24 bits", rgb},
        {"24 bits top-down", topDown},
        {"8 bits", Indexed(8, {0, 1, 0, 0, 2, 3, 0, 0})},
        {"4 bits", Indexed(4, {0x01, 0, 0, 0, 0x23, 0, 0, 0})},
        {"8 bits, core header", Indexed(8, {0, 1, 0, 0, 2, 3, 0, 0}, 12)},
        // The last row's padding may be missing.
        {"8 bits, last row short", Indexed(8, {0, 1, 0, 0, 2, 3})},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelImage image = Decoded(BuildBmp(c.layout));
        ASSERT_EQ(image.height, 2);
        ExpectRow(image, 0, {kRed, kGreen});
        ExpectRow(image, 1, {kBlue, kWhite});
    }
}

TEST(BitmapReader, OneBitPixelsRunFromTheHighBit) {
    BmpSpec s = Indexed(1, {0b10100000, 0, 0, 0});
    s.width = 4;
    s.height = 1;
    ExpectRow(Decoded(BuildBmp(s)), 0, {kRed, kBlue, kRed, kBlue});
}

TEST(BitmapReader, ShortColourTablesAndIndexesPastThem) {
    // Two colours declared at 8 bits; index 5 lies past the table and is black.
    BmpSpec s = Indexed(8, {0, 1, 5, 0});
    s.palette = {kRed, kGreen};
    s.colours = 2;
    s.width = 3;
    s.height = 1;
    ExpectRow(Decoded(BuildBmp(s)), 0, {kRed, kGreen, kBlack});
}

TEST(BitmapReader, RunLengthEightBits) {
    // Bottom row: a run of 2 (index 2), a literal of 3 (1, 3, 2, padded); end of row.
    // Top row: move right 1, one pixel of index 3; end of picture. Untouched pixels take entry 0.
    BmpSpec s = Indexed(8, {2, 2, 0, 3, 1, 3, 2, 0, 0, 0, 0, 2, 1, 0, 1, 3, 0, 1});
    s.compression = 1;
    s.width = 5;
    const PixelImage image = Decoded(BuildBmp(s));
    ExpectRow(image, 1, {kRed, kRed, kWhite, kGreen, kRed});
    ExpectRow(image, 0, {kBlue, kGreen, kBlue, kBlue, kBlue});
}

TEST(BitmapReader, RunLengthFourBitsAlternatesNibbles) {
    // A run of 3 of 0x23 gives 2, 3, 2; a literal of 3 nibbles (1, 0, 3) in 2 bytes, padded to 4.
    BmpSpec s = Indexed(4, {3, 0x23, 0, 3, 0x10, 0x30, 0, 1});
    s.compression = 2;
    s.width = 6;
    s.height = 1;
    ExpectRow(Decoded(BuildBmp(s)), 0, {kRed, kGreen, kRed, kWhite, kBlue, kGreen});
}

TEST(BitmapReader, RunsPastTheEdgesAreDropped) {
    // A run of 200 in a 2-wide row, then a move far past the top: nothing is written outside.
    BmpSpec s = Indexed(8, {200, 2, 0, 2, 255, 255, 0, 1});
    s.compression = 1;
    const PixelImage image = Decoded(BuildBmp(s));
    ExpectRow(image, 1, {kRed, kRed});
    ExpectRow(image, 0, {kBlue, kBlue});
}

TEST(BitmapReader, RefusesEveryHeaderThatDoesNotFit) {
    const BmpSpec good = Indexed(8, {0, 1, 0, 0, 2, 3, 0, 0});
    struct Case {
        const char* name;
        BmpSpec layout;
    };
    auto with = [&](auto change) {
        BmpSpec s = good;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"file size past the end", with([](BmpSpec& s) { s.fileSizeDelta = 1; })},
        {"file size cutting the pixels", with([](BmpSpec& s) { s.fileSizeDelta = -3; })},
        {"file size near 4 GiB", with([](BmpSpec& s) { s.fileSizeDelta = -100; })},
        {"data offset past the end", with([](BmpSpec& s) { s.dataOffsetDelta = 100; })},
        {"data offset inside the header", with([](BmpSpec& s) { s.dataOffsetDelta = -20; })},
        {"pixels short", with([](BmpSpec& s) { s.data.resize(5); })},
        {"zero width", with([](BmpSpec& s) { s.width = 0; })},
        {"negative width", with([](BmpSpec& s) { s.width = -2; })},
        {"zero height", with([](BmpSpec& s) { s.height = 0; })},
        {"most negative height", with([](BmpSpec& s) { s.height = INT32_MIN; })},
        {"absurd width", with([](BmpSpec& s) { s.width = 1 << 30; })},
        {"too many pixels", with([](BmpSpec& s) { s.width = s.height = 30000; })},
        {"two planes", with([](BmpSpec& s) { s.planes = 2; })},
        {"16 bits", with([](BmpSpec& s) { s.bits = 16; })},
        {"bit fields", with([](BmpSpec& s) { s.compression = 3; })},
        {"unknown compression", with([](BmpSpec& s) { s.compression = 7; })},
        {"run length at the wrong depth", with([](BmpSpec& s) { s.compression = 2; })},
        {"run length top-down", with([](BmpSpec& s) {
             s.compression = 1, s.height = -2, s.data = {0, 1};
         })},
        {"more colours than the depth has", with([](BmpSpec& s) { s.colours = 300; })},
        {"colour table over the pixels", with([](BmpSpec& s) { s.colours = 200; })},
        {"unknown header size", with([](BmpSpec& s) { s.headerSize = 64; })},
        {"header past the end",
         with([](BmpSpec& s) { s.headerSize = 124, s.data.clear(), s.palette.clear(); })},
        {"run length ending early", with([](BmpSpec& s) {
             s.compression = 1, s.data = {2, 1, 0, 0, 2};
         })},
        {"run length data size past the end", with([](BmpSpec& s) {
             s.compression = 1, s.data = {0, 1}, s.dataSizeField = 50;
         })},
        {"literal past the data", with([](BmpSpec& s) {
             s.compression = 1, s.data = {0, 9, 1, 2};
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> file = BuildBmp(c.layout);
        if (std::string(c.name) == "file size near 4 GiB") file[5] = 0xFF;  // wraps if added in 32 bits
        PixelImage image(1, 1, kRed);
        EXPECT_EQ(DecodeBitmap(file, image), BitmapResult::NotABitmap);
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(BitmapReader, RefusesTextAndEveryCutOfAGoodFile) {
    const std::string text = "BM is how this text file begins, but it is no picture.";
    PixelImage image;
    EXPECT_EQ(DecodeBitmap(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), image),
              BitmapResult::NotABitmap);
    const std::vector<std::uint8_t> good = BuildBmp(Indexed(4, {0x01, 0, 0, 0, 0x23, 0, 0, 0}));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_EQ(DecodeBitmap(std::span(good).first(n), image), BitmapResult::NotABitmap) << n << " bytes";
    EXPECT_EQ(DecodeBitmap(good, image), BitmapResult::Ok);
}

}  // namespace
}  // namespace qv
