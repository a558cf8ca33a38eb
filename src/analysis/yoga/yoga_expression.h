// The condition language of the yoga catalogue, one expression per line:
//
//   expression := part ("or" part)*          part := factor ("and" factor)*
//   factor     := "not" factor | "(" expression ")" | atom
//   atom       := subject predicate
//               | set "fill" "house" HOUSES     every member there, every house occupied
//               | "planets" "occupy" N "signs"  the seven planets in exactly N signs
//               | "planets" "between" "Rahu" "and" "Ketu"   Rahu at their head: the half
//                                   from Rahu on to Ketu ("Ketu" "and" "Rahu": from Ketu)
//               | "kuja" "dosha" | "kuja" "exception"   the matching module's Mars check
//   subject    := term | ("any" | "all" | "no" | N) "of" set
//   set        := "{" term ("," term)* "}" | "planets" | "benefics" | "malefics"
//   term       := BODY | "lord" N | "dispositor" "of" BODY
//               | "exaltation" "lord" "of" BODY | "exalted" "planet" "of" BODY
//   predicate  := "in" "house" HOUSES ["from" term] | "in" "sign" SIGNS
//               | "in" "nakshatra" N+ | "exalted" | "debilitated" | "own" | "strong"
//               | "with" term | "aspects" term | "aspected" "by" term
//               | "exchanges" "with" term | "related" "to" term | "is" term
//
// BODY is Lagna, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu or
// Ketu; HOUSES are numbers 1..12 or kendra, trikona, dusthana, upachaya,
// panapara, apoklima; SIGNS are sign names or movable, fixed, dual, odd, even.
// The seven planets are Sun..Saturn with the Moon; the benefics Mercury,
// Jupiter and Venus, the malefics Sun, Mars and Saturn (the nodes and the
// changing Moon left out, as the Nabhasa chapter of Brihat Parasara Hora
// Sastra counts the seven planets only).
#pragma once

#include <string>
#include <string_view>

#include "analysis/yoga/yoga_rule.h"

namespace orvano::analysis::yoga {

// Nothing but false and a message naming the word at fault on bad input.
bool ParseExpression(std::string_view text, Expression& expression, std::string& error);

// Body names of the language, by body index (Lagna .. Ketu).
std::string_view BodyName(int body);

}  // namespace orvano::analysis::yoga
