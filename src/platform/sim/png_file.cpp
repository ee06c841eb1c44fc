// PNG encoding through libpng into memory. libpng reports errors by longjmp; nothing that needs
// a destructor is created between the setjmp and the end of the encoding.
#include "platform/sim/png_file.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace qv {

namespace {

// Encodes a picture by flattening it to RGB bytes, pointing libpng at the rows and collecting its
// output in the caller's string. The callbacks reach their strings through the pointers registered
// with libpng: this one appends output, RecordError stores the reason and jumps back into Encode.
// EncodePng owns the buffers and libpng structs throughout, so it can release them whether Encode
// succeeds or fails.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

void RecordError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // libpng requires that its error handler does not return; the message is copied first because
    // nothing after the jump runs here.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

std::vector<png_byte> RgbRows(const PixelImage& image) {
    std::vector<png_byte> rows;
    rows.reserve(image.pixels.size() * 3);
    for (Rgb c : image.pixels) {
        rows.push_back(RedOf(c));
        rows.push_back(GreenOf(c));
        rows.push_back(BlueOf(c));
    }
    return rows;
}

// The encoding proper; false when libpng gave up (error holds its reason).
bool Encode(png_structp png, png_infop info, const PixelImage& image, std::vector<png_bytep>& rows) {
    // The direct call yields 0 and goes on; a jump from RecordError arrives here again with 1.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

bool EncodePng(const PixelImage& image, std::string& bytes, std::string& error) {
    bytes.clear();
    if (image.width < 1 || image.height < 1) {
        error = "an empty picture";
        return false;
    }
    std::vector<png_byte> pixels = RgbRows(image);
    std::vector<png_bytep> rows;
    // Row y starts at y * width * 3, so row 2 of a 640-pixel picture starts at byte 3840. The
    // pointers lead into pixels, which must not be resized until encoding ends.
    for (int y = 0; y < image.height; ++y)
        rows.push_back(pixels.data() +
                       static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RecordError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failed allocations, since info stays null when png is null.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "no memory for the PNG encoder";
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    const bool ok = Encode(png, info, image, rows);
    png_destroy_write_struct(&png, &info);
    // Output may already have been appended before the error, so a failure drops the partial file.
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace qv
