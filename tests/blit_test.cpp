/*
 * Tests the blits against a model that draws the expected picture. Dice makes noisy bitmaps and
 * awkward rectangles, for_random_calls joins them into a Call, and follows() compares the target
 * after the blit, and the value returned, with what the model and the sizes predict. The last
 * three tests check stretching, repeated blending and refusals directly.
 */
#include "blit/blit.h"
#include "tests/model.h"

#include <algorithm>
#include <array>
#include <climits>
#include <random>

namespace {

using namespace blit;
using model::Image;
using model::same;

// Not a grey, so that a key read in the wrong byte order shows.
constexpr Colour key{0x00C08040};
// The same colour as the key, split into its bytes from the lowest up.
constexpr model::Rgb key_rgb{0x40, 0x80, 0xC0};

class Dice {
public:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool one_in(int n) { return between(1, n) == 1; }

    /// Noise, with plenty of the key colour and of colours one bit away from it.
    Bitmap bitmap(Size size)
    {
        Bitmap result(size, key);
        std::generate_n(result.device_context().at(0, 0), result.pixels().size(), [this] {
            // The shift binds tighter than the exclusive or. Half the time a zero is shifted and
            // the key stays whole; otherwise one of its 24 bits flips, as from 0xC08040 to
            // 0xC08041.
            const int near_key = static_cast<int>(key) ^ between(0, 1) << between(0, 23);
            return to_pixel(static_cast<Colour>(one_in(2) ? near_key : between(0, 0xFFFFFF)));
        });
        return result;
    }

    Size size() { return {between(1, 24), between(1, 24)}; }
    // Bitmaps are at most 24 pixels a side, so these ranges reach past every edge and include
    // empty and negative sizes.
    Rect rect() { return {number(-8, 12), number(-8, 12), number(-1, 36), number(-1, 36)}; }

private:
    int number(int low, int high)
    {
        // Near these limits plain sums overflow: a left edge of INT_MAX - 9 with a width of 36 has
        // no right edge that fits an int.
        constexpr std::array extremes{INT_MIN,     INT_MIN + 9, INT_MIN / 2, 0,
                                      INT_MAX / 2, INT_MAX - 9, INT_MAX};
        return one_in(8) ? extremes.at(engine_() % extremes.size()) : between(low, high);
    }

    // The seed is fixed, so the round number in a failure message leads back to the same call on
    // the next run.
    std::mt19937 engine_{2026};
};

/// One blit's surfaces and rectangles.
struct Call {
    DeviceContext target;
    Rect to;
    DeviceContext source;
    Rect from;

    bool copy(std::uint32_t operation = SRCCOPY) const
    {
        // A plain copy has no source size of its own, so the caller must keep from's size equal to
        // to's.
        return BitBlt(target, to.x, to.y, to.width, to.height, source, from.x, from.y, operation);
    }
    bool keyed() const
    {
        return GdiTransparentBlt(target, to.x, to.y, to.width, to.height, source, from.x, from.y,
                                 from.width, from.height, key);
    }
    bool blend(std::uint32_t function) const
    {
        return AlphaBlend(target, to.x, to.y, to.width, to.height, source, from.x, from.y,
                          from.width, from.height, function);
    }

    testing::AssertionResult follows(const model::Rule& rule, const auto& blit) const
    {
        // Clipping plays no part here: a rectangle that misses the bitmap altogether must still
        // return true and change nothing. A size of zero or less must return false.
        const bool valid = to.width > 0 && to.height > 0 && from.width > 0 && from.height > 0;
        const Image before(target);
        // Drawn before the blit runs, since source and target may be one bitmap whose pixels the
        // blit overwrites.
        const Image expected = valid ? model::draw(before, to, Image(source), from, rule) : before;
        if (blit() != valid) {
            return testing::AssertionFailure() << "it did not return " << valid;
        }
        return same(Image(target), expected);
    }
};

/// Tries many calls: clipped on every side, overlapping, empty and extreme.
void for_random_calls(bool stretch, const auto& check)
{
    Dice dice;
    for (int round = 0; round < 20'000; ++round) {
        Bitmap target = dice.bitmap(dice.size());
        Bitmap other = dice.bitmap(dice.one_in(3) ? target.size() : dice.size());
        // A third of the rounds blit a bitmap onto itself, which brings out mistakes in the order
        // of copying when the rectangles overlap.
        Bitmap& source = dice.one_in(3) ? target : other;
        Call call{target.device_context(), dice.rect(), source.device_context(), dice.rect()};
        // Even among stretched calls, about a third keep equal sizes.
        if (!stretch || dice.one_in(3)) {
            call.from.width = call.to.width;
            call.from.height = call.to.height;
        }
        ASSERT_TRUE(check(call, dice)) << "in round " << round;
    }
}

std::uint32_t packed(int alpha)
{
    // The constant alpha is the third byte: 128 becomes 0x00800000.
    return static_cast<std::uint32_t>(alpha) << 16;
}

TEST(Blit, CopyFollowsTheModel)
{
    for_random_calls(false, [](const Call& call, Dice&) {
        return call.follows(model::copied(), [&] { return call.copy(); });
    });
}

TEST(Blit, KeyedCopyFollowsTheModel)
{
    for_random_calls(true, [](const Call& call, Dice&) {
        return call.follows(model::keyed(key_rgb), [&] { return call.keyed(); });
    });
}

TEST(Blit, BlendFollowsTheModel)
{
    for_random_calls(true, [](const Call& call, Dice& dice) {
        const int alpha = dice.between(0, 255);
        return call.follows(model::blended(alpha), [&] { return call.blend(packed(alpha)); });
    });
}

TEST(Blit, StretchTakesThePixelUnderEachCentre)
{
    Bitmap source = Dice().bitmap({3, 1});
    Bitmap target({7, 1});
    // Full alpha replaces the target, so only the stretch shows. The centre of target pixel i
    // falls at (i + 0.5) * 3 / 7 in the source: pixel 1 at 0.64 takes s[0], pixel 2 at 1.07 takes
    // s[1], and pixel 5 at 2.36 takes s[2].
    Call{target.device_context(), {0, 0, 7, 1}, source.device_context(), {0, 0, 3, 1}}.blend(
        packed(255));

    const auto s = source.pixels();
    EXPECT_TRUE(
        std::ranges::equal(target.pixels(), std::array{s[0], s[0], s[1], s[1], s[1], s[2], s[2]}));
}

TEST(Blit, RepeatedBlendsEndExactlyOnTheSource)
{
    const BlendFunction half{.constant_alpha = 128};
    std::uint32_t function = 0;
    // Copies the structure's bytes into an integer, which shows that its fields lie where the
    // packed form has them.
    RtlMoveMemory(&function, &half, 4);
    ASSERT_EQ(function, 0x00800000U);

    Dice dice;
    Bitmap target = dice.bitmap({64, 64});
    Bitmap source = dice.bitmap({64, 64});
    const Call call{
        target.device_context(), {0, 0, 64, 64}, source.device_context(), {0, 0, 64, 64}};
    // Eight passes are just enough for the widest gap. With rounding to the nearest, a target of
    // 255 over a source of 0 goes 127, 63, 31, 15, 7, 3, 1, 0.
    for (int i = 0; i < 8; ++i) {
        call.blend(function);
    }
    EXPECT_TRUE(same(Image(call.target), Image(call.source)));
}

TEST(Blit, RefusesWhatItDoesNotSupport)
{
    Bitmap target({4, 4});
    Bitmap source({4, 4}, Colour{0xFFFFFF});
    const Rect all{0, 0, 4, 4};
    const Call call{target.device_context(), all, source.device_context(), all};
    const Image before(call.target);

    for (const Call& null : {Call{{}, all, call.source, all}, Call{call.target, all, {}, all}}) {
        EXPECT_FALSE(null.copy());
        EXPECT_FALSE(null.keyed());
        EXPECT_FALSE(null.blend(packed(128)));
    }
    EXPECT_FALSE(call.copy(SRCCOPY + 1));
    // Each is half alpha with one of the other three bytes no longer zero.
    for (const std::uint32_t function : {0x00800001U, 0x00800100U, 0x01800000U}) {
        EXPECT_FALSE(call.blend(function)) << std::hex << function;
    }
    // A refused call must also leave the target as it was.
    EXPECT_TRUE(same(Image(call.target), before));
}

} // namespace
