/*
 * Converts a whole text in one pass, into a string sized for three bytes per character and then
 * cut to what was written.
 */
#include "cli/cp1252.h"

namespace orvano::cli {

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out(text.size() * kMaxUtf8PerCp1252Byte, '\0');
  char* end = out.data();
  for (const char c : text) end = WriteCp1252AsUtf8(end, static_cast<unsigned char>(c));
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

}  // namespace orvano::cli
