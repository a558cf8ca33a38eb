// A streaming JSON writer that appends compact JSON to a string. Charts are
// written by the tens of thousands per second in batch runs, so values go
// straight to text instead of through a document tree.
#pragma once

#include <string>
#include <string_view>

namespace orvano::cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Object member name; plain ASCII.
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Integer(long long value);
  // Shortest text that reads back as the same double; null for NaN and
  // infinities, which JSON cannot hold.
  void Number(double value);
  // An engine text in Windows-1252, written as UTF-8.
  void Cp1252String(std::string_view text);
  // A text that is valid UTF-8 already.
  void Utf8String(std::string_view text);

 private:
  void BeforeValue();
  void AppendRange(const char* begin, const char* end);
  // The quoted text; bytes from 0x80 up are either converted from
  // Windows-1252 or passed on as they are.
  void AppendQuoted(std::string_view text, bool fromCp1252);

  std::string& out_;
  bool firstInContainer_ = true;
  bool afterKey_ = false;
};

}  // namespace orvano::cli
