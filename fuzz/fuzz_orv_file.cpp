// Any bytes load as a birth-data file, and what loaded saves and loads back
// unchanged.
#include <cstdint>
#include <cstdlib>

#include "app/birth_data/orv_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const orvano::app::OrvBoxTexts boxes = orvano::app::DecodeOrvFile(contents);
  const QByteArray saved = orvano::app::EncodeOrvFile(boxes);
  if (!(orvano::app::DecodeOrvFile(saved) == boxes)) std::abort();
  return 0;
}
