#include "blit/clip.h"

#include <algorithm>
#include <cstdint>

namespace blit {
namespace {

/// A rectangle along one axis. 64 bits hold twice the product of two lengths, which is as large
/// as anything here gets.
struct Range {
    std::int64_t start;
    std::int64_t length;
};

/// The centre of target pixel i is (i + 1/2) / to.length of the way along both ranges.
int source_of(int target, Range to, Range from)
{
    const std::int64_t i = target - to.start;
    return static_cast<int>(from.start + (2 * i + 1) * from.length / (2 * to.length));
}

/// The inverse: the first target coordinate whose source is `source` or beyond, or the end of
/// `to` if there is none.
std::int64_t first_target_of(int source, Range to, Range from)
{
    const std::int64_t i = std::clamp<std::int64_t>(source - from.start, 0, from.length);
    return to.start + (2 * i * to.length + from.length - 1) / (2 * from.length);
}

Range clip_axis(Range to, int target_length, Range from, int source_length)
{
    const auto start = std::max<std::int64_t>(first_target_of(0, to, from), 0);
    const auto end =
        std::min<std::int64_t>(first_target_of(source_length, to, from), target_length);
    return {start, end - start};
}

} // namespace

int Clip::source_x(int x) const
{
    return source_of(x, {to.x, to.width}, {from.x, from.width});
}

int Clip::source_y(int y) const
{
    return source_of(y, {to.y, to.height}, {from.y, from.height});
}

std::optional<Clip> clip(DeviceContext target, Rect to, DeviceContext source, Rect from)
{
    if (!target || !source || std::min({to.width, to.height, from.width, from.height}) <= 0) {
        return std::nullopt;
    }
    const Range columns =
        clip_axis({to.x, to.width}, target.size().width, {from.x, from.width}, source.size().width);
    const Range rows = clip_axis({to.y, to.height}, target.size().height, {from.y, from.height},
                                 source.size().height);
    if (columns.length <= 0 || rows.length <= 0) {
        return Clip{{to.x, to.y, 0, 0}, to, from};
    }
    const Rect drawn{static_cast<int>(columns.start), static_cast<int>(rows.start),
                     static_cast<int>(columns.length), static_cast<int>(rows.length)};
    return Clip{drawn, to, from};
}

} // namespace blit
