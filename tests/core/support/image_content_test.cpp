#include "core/support/image_content.h"

#include <gtest/gtest.h>

#include "support/image_fixtures.h"

namespace qv {
namespace {

std::string Bmp(std::uint32_t dibHeaderSize) {
    std::string b = "BM" + std::string(12, '\0');
    b += testing::Bytes({int(dibHeaderSize & 0xFF), int(dibHeaderSize >> 8), 0, 0});
    return b + std::string(40, '\0');
}

std::string Icon(int type, int count) {
    return testing::Bytes({0, 0, type, 0, count, 0, 16, 16, 0, 0, 1, 0, 32, 0}) + std::string(16, '\0');
}

TEST(PictureKindOfContent, TellsPicturesByTheirSignatureOnly) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* kind;
    } cases[] = {
        {"gif 89a", testing::GifBytes(4, 4), "GIF"},
        {"gif 87a", "GIF87a" + std::string(10, '\0'), "GIF"},
        {"png", testing::PngBytes(2, 2), "PNG"},
        {"jpeg", testing::JpegBytes(2, 2), "JPEG"},
        {"webp", std::string("RIFF\x10\0\0\0WEBP", 12) + "VP8 " + std::string(8, '\0'), "WebP"},
        {"bmp", Bmp(40), "BMP"},
        {"bmp v5", Bmp(124), "BMP"},
        {"ico", Icon(1, 1), "ICO"},
        {"cur", Icon(2, 1), "CUR"},
        {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "SVG"},
        {"svg after prolog", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- logo -->\n<!DOCTYPE svg [<!ENTITY a \"b\">]>\n<svg>",
         "SVG"},
        // What a project may name in a picture field but is no picture.
        {"empty", "", ""},
        {"text", "secret: hunter2\n", ""},
        {"text starting BM", "BMW service notes, due in May, long enough for a header\n", ""},
        {"private key", "-----BEGIN OPENSSH PRIVATE KEY-----\n", ""},
        {"passwd", "root:x:0:0:root:/root:/bin/bash\n", ""},
        {"html", "<html><svg></svg></html>", ""},
        {"xml other root", "<?xml version=\"1.0\"?><svgfont/>", ""},
        {"riff audio", std::string("RIFF\x10\0\0\0WAVE", 12) + "fmt " + std::string(8, '\0'), ""},
        {"icon without pictures", Icon(1, 0), ""},
        {"cut gif", "GIF8", ""},
        {"unclosed comment", "<!-- <svg>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureKindOfContent(c.bytes), c.kind) << c.what;
}

}  // namespace
}  // namespace qv
