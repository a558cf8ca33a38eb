// A chart's birth read from a file instead of typed options (the files are
// read by birthfiles/birth_file_reader.h): its messages name the file's
// fields instead of the options.
#pragma once

#include <string>

namespace orvano::cli {

// The message of an option check ("--date: month 13 is outside 1..12") for a
// birth read from a file at place ("FILE" or "FILE:LINE").
std::string FileFieldMessage(const std::string& place, const std::string& optionError);

}  // namespace orvano::cli
