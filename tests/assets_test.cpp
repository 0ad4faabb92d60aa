// The properties of the pictures that the operations rely on.

#include "tests/scene.h"

#include <algorithm>
#include <set>

namespace {

using namespace model;

struct Field {
    int offset;
    int length;
    int value;
};

// The size is asserted first, so that the offsets lie within the file. A failed assertion leaves
// this helper only, and the calling test goes on.
void expect_fields(const std::string& name, int file_size, std::initializer_list<Field> fields)
{
    const auto file = read_asset(name);
    ASSERT_EQ(file.size(), file_size) << name;
    for (const Field field : fields) {
        EXPECT_EQ(number_at(file, field.offset, field.length), field.value)
            << name << " at offset " << field.offset;
    }
}

void expect_bmp(const std::string& name, blit::Size size, int bytes)
{
    // The headers take 14 + 40 = 54 bytes and the pixels fill the rest. load_bitmap counts on the
    // same 54 bytes when it checks that a file is whole. A positive height means that the bottom
    // row comes first.
    expect_fields(name, bytes,
                  {{0, 1, 'B'},
                   {1, 1, 'M'},
                   {2, 4, bytes},
                   {6, 4, 0},
                   {10, 4, 54},
                   {14, 4, 40},
                   {18, 4, size.width},
                   {22, 4, size.height},
                   {26, 2, 1},
                   {28, 2, 24},
                   {30, 4, 0},
                   {34, 4, bytes - 54},
                   {38, 8, 0},
                   {46, 8, 0}});
}

auto count(const Image& image, Rgb colour)
{
    return std::ranges::count(image.pixels(), colour);
}

TEST(Assets, PicturesAreUncompressed24BitFiles)
{
    // Padding is included: 229 rows of 688 bytes and 54 bytes of headers make 157,606.
    expect_bmp("clouds.bmp", {229, 229}, 157'606);
    expect_bmp("sunburst.bmp", {224, 225}, 151'254);
    expect_bmp("saucer.bmp", {128, 128}, 49'206);
    expect_bmp("button.bmp", {225, 225}, 152'154);
}

TEST(Assets, IconIsOneOpaque24BitImage)
{
    // The directory takes 6 + 16 = 22 bytes, the image header 40 and the pixels 3072, so the mask
    // starts at 3134. It has 32 rows of 4 bytes, and a zero bit means opaque.
    constexpr int mask = 22 + 40 + 32 * 32 * 3;
    expect_fields("blitvane.ico", mask + 128,
                  {{2, 2, 1}, {4, 2, 1}, {6, 1, 32}, {7, 1, 32}, {36, 2, 24}, {mask, 128, 0}});
}

TEST(Assets, BackgroundColourIsInNoSource)
{
    for (const char* name : {"clouds.bmp", "saucer.bmp", "button.bmp"}) {
        EXPECT_EQ(count(read_picture(name), default_background), 0) << name;
    }
}

TEST(Assets, CloudsAreWhiteOnBlackAndHaveNoSeam)
{
    const Image clouds = read_picture("clouds.bmp");
    // The two counts add up to the whole picture, so there is no third colour.
    EXPECT_EQ(count(clouds, white) + count(clouds, black), 229 * 229);
    EXPECT_NEAR(static_cast<double>(count(clouds, white)) / (229 * 229), 0.39, 0.02);

    // Neighbouring lines differ in a few pixels; unrelated ones in about a hundred.
    int across = 0;
    int down = 0;
    for (int i = 0; i < 229; ++i) {
        across += clouds.at(0, i) != clouds.at(228, i);
        down += clouds.at(i, 0) != clouds.at(i, 228);
    }
    EXPECT_LE(across, 10);
    EXPECT_LE(down, 10);
}

TEST(Assets, KeyColourSurroundsTheSaucerAndLeavesNoHoleOrFringe)
{
    const Image saucer = read_picture("saucer.bmp");

    std::set<std::pair<int, int>> outside;
    // A flood fill from the top-left corner through the key colour. Neighbours may lie outside the
    // picture, so contains() must come before at(). A point already in the set adds nothing, which
    // ends the search.
    for (std::vector<blit::Point> open{{0, 0}}; !open.empty();) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (saucer.contains(x, y) && saucer.at(x, y) == pure_blue && outside.emplace(x, y).second) {
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    const auto nearly_blue = [](Rgb c) { return c.blue >= 200 && c.red <= 80 && c.green <= 80; };
    // A hole enclosed by the saucer is never reached by the fill, and a blended edge pixel is
    // nearly blue but not the key. Either would make this count the larger.
    EXPECT_EQ(std::ranges::count_if(saucer.pixels(), nearly_blue), outside.size());

    const auto ink = [&](blit::Rect area) {
        return std::ssize(saucer.part(area).pixels()) - count(saucer.part(area), pure_blue);
    };
    // The box holds as many pixels of ink as the whole picture, so none lies outside it. Ink in
    // each of its four edge strips then proves that no smaller box would do.
    EXPECT_EQ(ink({1, 34, 124, 64}), ink({0, 0, 128, 128}));
    for (const blit::Rect edge :
         {blit::Rect{1, 34, 1, 64}, {124, 34, 1, 64}, {1, 34, 124, 1}, {1, 97, 124, 1}}) {
        EXPECT_GT(ink(edge), 0) << "at " << edge.x << ", " << edge.y;
    }
}

} // namespace
