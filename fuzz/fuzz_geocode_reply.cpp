// Any reply of the geocoding service is read without a crash; what it yields
// for the latitude and longitude boxes is a number text or nothing.
#include <cstdint>
#include <cstdlib>

#include "app/pages/data/geocode/geocode_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)orvano::app::ParseGeocodeReply(reply);
  return 0;
}
