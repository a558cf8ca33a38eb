#include "atlas/place_name_match.h"

#include <glib.h>

#include <QByteArray>
#include <algorithm>
#include <memory>

namespace orvano::atlas {
namespace {

using GString = std::unique_ptr<gchar, decltype(&g_free)>;

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One character in plain form: GLib's transliteration in the "C" locale
// (the one the geonames data's own search uses), or the character
// case-folded where it has no ASCII form.
void AppendPlainCharacter(std::string_view utf8Character, std::string& out) {
  const std::string character(utf8Character);
  const GString ascii(g_str_to_ascii(character.c_str(), "C"), g_free);
  if (std::string_view(ascii.get()).find('?') == std::string_view::npos) {
    out += ascii.get();
    return;
  }
  const GString folded(g_utf8_casefold(character.c_str(), -1), g_free);
  out += folded.get();
}

// The name with every character in plain form (lower case comes later).
std::string Transliterated(std::string_view utf8Name) {
  if (IsAscii(utf8Name)) return std::string(utf8Name);
  std::string out;
  out.reserve(utf8Name.size());
  const std::string name(utf8Name);
  if (!g_utf8_validate(name.c_str(), static_cast<gssize>(name.size()), nullptr)) return out;
  for (const gchar* p = name.c_str(); *p != '\0';) {
    const gchar* next = g_utf8_next_char(p);
    if (static_cast<unsigned char>(*p) < 0x80)
      out += *p;
    else
      AppendPlainCharacter(std::string_view(p, static_cast<size_t>(next - p)), out);
    p = next;
  }
  return out;
}

bool IsWordByte(unsigned char c) { return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// Whether `words` holds, one after another, a word beginning with each word
// of `typed` in turn (both in search form).
bool WordsBeginWith(std::string_view words, std::string_view typed) {
  size_t nameAt = 0;
  while (!typed.empty()) {
    const size_t typedEnd = std::min(typed.find(' '), typed.size());
    const std::string_view typedWord = typed.substr(0, typedEnd);
    bool found = false;
    while (nameAt < words.size() && !found) {
      const size_t wordEnd = std::min(words.find(' ', nameAt), words.size());
      found = words.substr(nameAt, wordEnd - nameAt).starts_with(typedWord);
      nameAt = wordEnd + 1;
    }
    if (!found) return false;
    typed.remove_prefix(std::min(typedEnd + 1, typed.size()));
  }
  return true;
}

}  // namespace

std::string SearchForm(std::string_view utf8Name) {
  const std::string plain = Transliterated(utf8Name);
  std::string form;
  form.reserve(plain.size());
  bool wordOpen = false;
  for (const char raw : plain) {
    if (raw == '\'') continue;  // "N'Djamena" is typed "ndjamena"
    const auto c = static_cast<unsigned char>(raw >= 'A' && raw <= 'Z' ? raw - 'A' + 'a' : raw);
    if (!IsWordByte(c)) {
      wordOpen = false;
      continue;
    }
    if (!wordOpen && !form.empty()) form += ' ';
    form += static_cast<char>(c);
    wordOpen = true;
  }
  return form;
}

QString PlainName(const QString& name) { return QString::fromStdString(SearchForm(name.toStdString())); }

NameMatcher::NameMatcher(const QString& typed) : typed_(SearchForm(typed.toStdString())) {}

NameMatch NameMatcher::Of(const QString& name) const { return OfSearchForm(SearchForm(name.toStdString())); }

NameMatch NameMatcher::OfSearchForm(std::string_view name) const {
  if (typed_.empty()) return NameMatch::Other;
  if (name == typed_) return NameMatch::Exact;
  if (name.starts_with(typed_)) return NameMatch::Prefix;
  if (WordsBeginWith(name, typed_)) return NameMatch::Words;
  return NameMatch::Other;
}

std::string_view NameMatcher::FirstWord() const {
  const std::string_view typed(typed_);
  return typed.substr(0, std::min(typed.find(' '), typed.size()));
}

}  // namespace orvano::atlas
