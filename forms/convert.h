#pragma once

#include <cmath>
#include <cstdint>

namespace forms {

/// The nearest integer, with halves going to the even neighbour. The result must fit.
inline std::int32_t to_int32(double value)
{
    // That is the processor's default rounding, which nothing here changes.
    return static_cast<std::int32_t>(std::lrint(value));
}

} // namespace forms
