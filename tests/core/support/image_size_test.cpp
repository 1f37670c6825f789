#include "core/support/image_size.h"

#include <gtest/gtest.h>

#include "support/image_fixtures.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using namespace qv::testing;

struct Case {
    const char* name;
    std::string bytes;
    bool found;
    int width, height;
};

TEST(ImageSize, ReadsHeadersByExtension) {
    const std::string gif = GifBytes(16, 8);
    const Case cases[] = {
        {"a.gif", gif, true, 16, 8},
        {"picture.GIF", gif, true, 16, 8},
        {"no-table.gif", GifBytes(300, 2, 0).replace(10, 1, 1, char(0)).erase(13, 6), true, 300, 2},
        {"a.png", PngBytes(70000, 20), true, 4464, 20},
        {"a.jpg", JpegBytes(640, 480), true, 640, 480},
        {"a.JPEG", JpegBytes(1, 2, 193), true, 1, 2},
        {"progressive.jpg", JpegBytes(640, 480, 194), false, 0, 0},
        {"picture.bmp", gif, false, 0, 0},
        {"noext", gif, false, 0, 0},
        {"png-named.gif", PngBytes(5, 5), false, 0, 0},
        {"gif-named.png", gif, false, 0, 0},
        {"truncated.gif", gif.substr(0, gif.size() - 12), false, 0, 0},
        {"short.gif", "GIF89a", false, 0, 0},
        {"short.png", PngBytes(5, 5).substr(0, 23), false, 0, 0},
        {"cut-frame.jpg", JpegBytes(5, 5).substr(0, 20), false, 0, 0},
        {"no-marker.jpg", Bytes({255, 216, 0, 1, 2}), false, 0, 0},
        {"zero-length.jpg", Bytes({255, 216, 255, 224, 0, 0, 255, 192}), false, 0, 0},
        {"empty.png", "", false, 0, 0},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        ImageSize s = ReadImageSize(dir.write(c.name, c.bytes));
        EXPECT_EQ(s.found, c.found) << c.name;
        EXPECT_EQ(s.width, c.width) << c.name;
        EXPECT_EQ(s.height, c.height) << c.name;
    }
}

TEST(ImageSize, MissingFileOrFolderGivesNoSize) {
    TempFolder dir;
    EXPECT_FALSE(ReadImageSize(dir.file("missing.gif")).found);
    std::filesystem::create_directory(dir.file("folder.gif"));
    EXPECT_FALSE(ReadImageSize(dir.file("folder.gif")).found);
}

}  // namespace
}  // namespace qv
