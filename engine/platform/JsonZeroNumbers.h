#pragma once

#include <string>

namespace engine {

// Rewrites, outside strings, every number whose digits are all zeros and that has an exponent
// ("0e307", "-0.00E-400") as "0.0" or "-0.0" padded with blanks, so offsets and every other byte stay
// as they were. rapidjson's full-precision reader normalises a zero significand for such numbers
// (an undefined shift); every other number is read as before.
void rewriteZeroNumbersWithExponent(std::string& json);

}  // namespace engine
