// The Celtic tree sign of a birth date: thirteen trees of about four weeks
// each, with their symbols and a short reading.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace orvano::app {

inline constexpr int kTreeCount = 13;

// Index 0 Birch (24 December to 20 January) to 12 Elder (25 November to
// 23 December); all three tables in the same order.
extern const std::array<std::string_view, kTreeCount> TreeNames;
extern const std::array<std::string_view, kTreeCount> TreeSymbols;
extern const std::array<std::string_view, kTreeCount> TreeReadings;

// The tree of a day of the year (month 1..12, day 1..31). Both ends of every
// range belong to it; 29 February is Ash.
int TreeIndex(int month, int day);

// The tree of the date typed into the year, month and day boxes. Throws
// ConvertError for a text that is not a whole number and for a date that
// does not exist (30 February, 31 April).
int TreeIndexOfTexts(const QString& year, const QString& month, const QString& day);

// The three lines of MemoTree for a tree.
QStringList TreeMemoLines(int tree);

}  // namespace orvano::app
