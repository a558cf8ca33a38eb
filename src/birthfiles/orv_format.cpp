// Splitting a ".orv" file's text into its eleven boxes.
#include "birthfiles/orv_format.h"

#include <string>

#include "birthfiles/text_decoding.h"

namespace orvano::birthfiles {

BirthBoxes ParseOrvText(std::string_view bytes) {
  const std::string text = DecodeFileText(bytes);
  BirthBoxes boxes;
  std::size_t start = 0;
  for (const NamedBox& named : kNamedBoxes) {
    if (start >= text.size()) break;
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    boxes.*named.box = text.substr(start, end - start);
    // CR LF is one line break; so are CR and LF alone.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return boxes;
}

}  // namespace orvano::birthfiles
