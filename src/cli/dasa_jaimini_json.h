// The Jaimini member of chart --extras: chara karakas, arudha padas of the
// houses (with the upapada) and of the planets, and the special lagnas.
#pragma once

#include "cli/json_writer.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Writes "Jaimini": {...} into the open object; expects a calculated horoscope.
void WriteJaiminiJson(JsonWriter& json, const horoscope::THorosVCL& horoscope);

}  // namespace orvano::cli
