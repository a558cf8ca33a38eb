#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli/cp1252.h"

namespace orvano::cli {
namespace {

std::string WriteNumber(double value) {
  std::string out;
  JsonWriter(out).Number(value);
  return out;
}

TEST(JsonWriter, NestsContainersWithCommasInTheRightPlaces) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("a");
  json.BeginArray();
  json.Integer(1);
  json.BeginArray();
  json.EndArray();
  json.BeginObject();
  json.EndObject();
  json.Null();
  json.EndArray();
  json.Key("b");
  json.Bool(false);
  json.EndObject();
  EXPECT_EQ(out, R"({"a":[1,[],{},null],"b":false})");
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndConvertsEngineTexts) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray();
  json.Cp1252String("\"q\" \\ \n\t\x01 23\xB0");
  json.Utf8String("\u00B0 \x1F");
  json.EndArray();
  EXPECT_EQ(out, "[\"\\\"q\\\" \\\\ \\n\\t\\u0001 23\u00B0\",\"\u00B0 \\u001f\"]");
  EXPECT_EQ(nlohmann::json::parse(out)[0], "\"q\" \\ \n\t\x01 23\u00B0");
}

// The exact spelling of every escape is part of the output: \n, \r and \t,
// the other control characters as \u00 and two lowercase hex digits, in
// every kind of text. DEL and, in UTF-8 text, the bytes from 0x80 up stay
// as they are.
TEST(JsonWriter, SpellsEveryEscapeTheSameWayInEveryKindOfText) {
  const auto escapeOf = [](int byte) -> std::string {
    switch (byte) {
      case '\n': return "\\n";
      case '\r': return "\\r";
      case '\t': return "\\t";
      case '"': return "\\\"";
      case '\\': return "\\\\";
      default: break;
    }
    if (byte >= 0x20) return std::string(1, static_cast<char>(byte));
    constexpr std::string_view kHex = "0123456789abcdef";
    return std::string("\\u00") + kHex[static_cast<std::size_t>(byte >> 4)] + kHex[static_cast<std::size_t>(byte & 0xF)];
  };
  std::vector<int> bytes = {'"', '\\', 0x7F};
  for (int byte = 0; byte < 0x20; ++byte) bytes.push_back(byte);
  for (const int byte : bytes) {
    const std::string text = "a" + std::string(1, static_cast<char>(byte)) + "b";
    const std::array<horoscope::FixedText, 1> texts = {text};
    std::string out;
    JsonWriter json(out);
    json.BeginArray();
    json.Utf8String(text);
    json.Cp1252String(text);
    json.Cp1252StringArray(texts);
    json.EndArray();
    const std::string quoted = "\"a" + escapeOf(byte) + "b\"";
    EXPECT_EQ(out, "[" + quoted + "," + quoted + ",[" + quoted + "]]") << "byte " << byte;
  }
  std::string utf8;
  JsonWriter(utf8).Utf8String("\x80\xB0\xFF");
  EXPECT_EQ(utf8, "\"\x80\xB0\xFF\"");
}

TEST(JsonWriter, WritesNumbersThatReadBackAsTheSameDouble) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::vector<double> values = {0.0,  -0.0, 1.0, 0.1, 1.0 / 3.0, 23.856498000000002, 1e-300,
                                5e-324, 1e300, std::numeric_limits<double>::max(), -123456.75};
  for (int i = 0; i < 1000; ++i) values.push_back(longitude(random));
  for (int i = 0; i < 1000; ++i)
    values.push_back(std::bit_cast<double>(random() & 0x7FEF'FFFF'FFFF'FFFFull));
  for (const double value : values) {
    const std::string text = WriteNumber(value);
    const nlohmann::json parsed = nlohmann::json::parse(text);
    ASSERT_TRUE(parsed.is_number_float()) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.get<double>()), std::bit_cast<std::uint64_t>(value))
        << text;
  }
}

// Texts go out eight bytes at a time where none needs escaping: a byte that
// does is caught at every place in a block, in either kind of text.
TEST(JsonWriter, EscapesAndConvertsAByteAtEveryPlaceOfALongText) {
  for (const int special : {0x00, 0x01, 0x1F, 0x20, 0x22, 0x5C, 0x7F, 0x80, 0xB0, 0xFF}) {
    for (std::size_t at = 0; at < 20; ++at) {
      std::string text(20, 'a');
      text[at] = static_cast<char>(special);
      std::string out;
      JsonWriter json(out);
      json.BeginArray();
      json.Cp1252String(text);
      if (special < 0x80) json.Utf8String(text);
      json.EndArray();
      SCOPED_TRACE(testing::Message() << "byte " << special << " at " << at);
      const nlohmann::json parsed = nlohmann::json::parse(out);
      EXPECT_EQ(parsed[0], Cp1252ToUtf8(text));
      if (special < 0x80) {
        EXPECT_EQ(parsed[1], text);
      }
    }
  }
}

// Short texts are checked in overlapping halves of a word, or by their first,
// middle and last byte: a byte to escape or convert is caught at every place
// of every length an engine text can have, alone and inside an array.
TEST(JsonWriter, CatchesAByteToEscapeAtEveryPlaceOfEveryShortText) {
  for (const int special : {0x00, 0x1F, 0x22, 0x5C, 0x80, 0xB0, 0xFF}) {
    for (std::size_t size = 1; size <= horoscope::FixedText::kCapacity; ++size) {
      for (std::size_t at = 0; at < size; ++at) {
        std::string text(size, 'a');
        text[at] = static_cast<char>(special);
        const std::array<horoscope::FixedText, 2> texts = {text, "ok"};
        std::string out;
        JsonWriter json(out);
        json.BeginArray();
        json.Cp1252String(text);
        json.Cp1252StringArray(texts);
        json.EndArray();
        SCOPED_TRACE(testing::Message() << "byte " << special << " at " << at << " of " << size);
        const nlohmann::json parsed = nlohmann::json::parse(out);
        EXPECT_EQ(parsed[0], Cp1252ToUtf8(text));
        EXPECT_EQ(parsed[1], nlohmann::json::array({Cp1252ToUtf8(text), "ok"}));
      }
    }
  }
}

TEST(JsonWriter, WritesAnArrayOfTextsAsTheTextsOneByOne) {
  const std::array<horoscope::FixedText, 5> texts = {"", "Me", "12\xB0""34'56\"", "08/07/2099", "Sagittarius"};
  std::string oneByOne;
  {
    JsonWriter json(oneByOne);
    json.BeginArray();
    json.BeginArray();
    json.EndArray();
    json.BeginArray();
    for (const auto& text : texts) json.Cp1252String(text);
    json.EndArray();
    json.EndArray();
  }
  std::string whole;
  {
    JsonWriter json(whole);
    json.BeginArray();
    json.Cp1252StringArray({});
    json.Cp1252StringArray(texts);
    json.EndArray();
  }
  EXPECT_EQ(whole, oneByOne);
  EXPECT_EQ(whole, "[[],[\"\",\"Me\",\"12\u00B034'56\\\"\",\"08/07/2099\",\"Sagittarius\"]]");
}

// An array's texts are copied in whole blocks, the characters past their
// size too: those never count, however they look (a shorter text keeps the
// old characters of a longer one), and texts with many bytes to escape or
// convert, thousands of them across the writer's buffer, still come out as
// one by one and read back as their UTF-8 forms.
TEST(JsonWriter, WritesArraysOfAnyEngineTextsAsTheTextsOneByOne) {
  constexpr std::size_t kCapacity = horoscope::FixedText::kCapacity;
  std::mt19937 random(23);
  const auto anyByte = [&random] { return static_cast<char>(random() % 256); };
  const auto mostlyPlainByte = [&] { return random() % 4 == 0 ? anyByte() : static_cast<char>('a' + random() % 26); };
  std::vector<horoscope::FixedText> texts;
  for (int i = 0; i < 3000; ++i) {
    std::string old(kCapacity, '\0');
    for (char& c : old) c = anyByte();
    horoscope::FixedText text = old;
    std::string chars(random() % (kCapacity + 1), '\0');
    for (char& c : chars) c = mostlyPlainByte();
    text = chars;
    texts.push_back(text);
  }
  // Every character in the longest escape or conversion.
  for (const char longest : {'\x01', '\x80'}) texts.insert(texts.begin() + 7, std::string(kCapacity, longest));

  std::string whole;
  JsonWriter(whole).Cp1252StringArray(texts);
  std::string oneByOne;
  {
    JsonWriter json(oneByOne);
    json.BeginArray();
    for (const auto& text : texts) json.Cp1252String(text.view());
    json.EndArray();
  }
  ASSERT_EQ(whole, oneByOne);
  const nlohmann::json parsed = nlohmann::json::parse(whole);
  ASSERT_EQ(parsed.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(parsed[i], Cp1252ToUtf8(texts[i])) << i;
}

// The writer keeps the texts of numbers it wrote; a value written again, and
// values that share a slot, still give their own shortest form.
TEST(JsonWriter, WritesARepeatedNumberAsItsOwnShortestForm) {
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::vector<double> values;
  for (int i = 0; i < 2000; ++i) values.push_back(longitude(random));
  std::string out;
  JsonWriter json(out);
  json.BeginArray();
  for (int pass = 0; pass < 2; ++pass)
    for (const double value : values) json.Number(value);
  json.EndArray();
  std::string expected = "[";
  for (int pass = 0; pass < 2; ++pass) {
    for (const double value : values) {
      std::array<char, 40> buffer;
      expected.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
      expected += ',';
    }
  }
  expected.back() = ']';
  EXPECT_EQ(out, expected);
}

// Whole numbers take a shorter road than the general conversion; both must
// give the same text, including where the exponent form is as short or shorter.
TEST(JsonWriter, WritesWholeNumbersAsTheGeneralConversionDoes) {
  for (double value = -120000.0; value <= 120000.0; value += 1.0) {
    std::array<char, 40> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string expected(buffer.data(), end);
    if (expected.find_first_of(".e") == std::string::npos) expected += ".0";
    ASSERT_EQ(WriteNumber(value), expected);
  }
}

// Texts longer than the writer's buffer, and many values, reach the string whole.
TEST(JsonWriter, WritesLongTextsAndLongArraysWhole) {
  const std::string longText(10000, 'x');
  std::string out = "before ";
  {
    JsonWriter json(out);
    json.BeginObject();
    json.Key(std::string(100, 'k'));
    json.BeginArray();
    json.Utf8String(longText);
    json.Cp1252String(std::string(5000, '\xB0'));
    for (int i = 0; i < 2000; ++i) json.Number(i + 0.5);
    json.EndArray();
    json.EndObject();
    out += " after";
  }
  ASSERT_TRUE(out.starts_with("before ") && out.ends_with(" after"));
  const nlohmann::json parsed = nlohmann::json::parse(out.substr(7, out.size() - 13))[std::string(100, 'k')];
  EXPECT_EQ(parsed[0], longText);
  EXPECT_EQ(parsed[1].get<std::string>().size(), 10000u);
  EXPECT_EQ(parsed.size(), 2002u);
  EXPECT_EQ(parsed[2001], 1999.5);
}

TEST(JsonWriter, KeepsWholeRealsRealAndWritesNullForNonFiniteValues) {
  EXPECT_EQ(WriteNumber(30.0), "30.0");
  EXPECT_EQ(WriteNumber(-0.0), "-0.0");
  EXPECT_EQ(WriteNumber(1e300), "1e+300");
  EXPECT_EQ(WriteNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(WriteNumber(-std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace orvano::cli
