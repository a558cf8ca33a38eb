// Text that claims to be UTF-8 (a birth-data file behind its byte-order mark)
// but may hold any bytes: JSON output must be valid UTF-8 whatever came in.
#pragma once

#include <string>
#include <string_view>

namespace orvano::birthfiles {

// The text with every ill-formed sequence (a stray continuation byte, a lead
// byte without its continuations, an overlong form, a surrogate, a code past
// U+10FFFF) replaced by U+FFFD, one for each maximal ill-formed part, as
// Unicode recommends and as the window's decoding does. Valid text comes
// back unchanged.
std::string ValidUtf8(std::string_view bytes);

}  // namespace orvano::birthfiles
