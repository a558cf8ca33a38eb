#include "app/pages/celtic/celtic_tree.h"

#include <QCoreApplication>
#include <QDate>

#include "app/widgets/numeric_text.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "CelticTree" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(CelticTree)
};

}  // namespace

namespace {

struct DayOfYear {
  int month;
  int day;
  friend auto operator<=>(const DayOfYear&, const DayOfYear&) = default;
};

// The last day of each tree's range, trees 0..12. Birch also holds
// 24..31 December, after Elder's last day.
constexpr std::array<DayOfYear, kTreeCount> kLastDays = {{
    {1, 20}, {2, 17}, {3, 17}, {4, 14}, {5, 12}, {6, 9}, {7, 7},
    {8, 4}, {9, 1}, {9, 29}, {10, 27}, {11, 24}, {12, 23}}};

}  // namespace

const std::array<std::string_view, kTreeCount> TreeNames = {
    "Birch", "Rowan", "Ash",   "Alder", "Willow", "Hawthorn", "Oak",
    "Holly", "Hazel", "Vine",  "Ivy",   "Reed",   "Elder"};

const std::array<std::string_view, kTreeCount> TreeSymbols = {
    "White Stag", "Green Dragon", "Sea Horse", "Hawk",       "Sea Serpent",
    "Silver Chalice", "White Mare", "Unicorn", "Salmon",     "White Swan",
    "Butterfly",  "White Hound",  "Black Horse"};

const std::array<std::string_view, kTreeCount> TreeReadings = {
    "Birch people are driven, resilient and quietly ambitious. Like the first tree to grow back "
    "after a fire, they bring fresh starts to others, lead by example and keep their poise under "
    "pressure.",
    "Rowan people are original thinkers with a strong sense of vision. They follow their own "
    "path, guard their ideals fiercely and often see further than those around them, even when "
    "few understand them.",
    "Ash people are imaginative, intuitive and free-spirited. They link the practical and the "
    "artistic, love learning for its own sake and tend to set their own rules rather than follow "
    "the crowd.",
    "Alder people are confident trailblazers who act quickly and with conviction. Charming and "
    "persuasive, they inspire others to join their causes and rarely waste time on doubts or half "
    "measures.",
    "Willow people are perceptive, patient and deeply attuned to cycles and moods. Creative and "
    "sensitive, they have long memories, learn from experience and draw strength from the quiet "
    "rhythms of life.",
    "Hawthorn people are far more than they first appear. Easygoing on the surface, they carry a "
    "lively curiosity, a sharp sense of humour and a creative fire that surprises even those who "
    "know them well.",
    "Oak people are strong, protective and generous with their help. Steady as their tree, they "
    "defend those who cannot defend themselves, value history and family, and are trusted as "
    "natural pillars.",
    "Holly people are noble, determined and quick to take charge. They set high goals and meet "
    "them through hard work, yet stay warm and generous with friends and rise well to every "
    "challenge.",
    "Hazel people are clever, organised and gifted with a keen memory for detail. They love "
    "knowledge and order, excel at analysis and quietly become the experts others turn to for "
    "sound advice.",
    "Vine people are refined, charming and sensitive to beauty in every form. They see both sides "
    "of any question, which makes them fair judges, though it sometimes makes their own choices "
    "harder.",
    "Ivy people are loyal, compassionate and remarkably tenacious. They endure hardship with "
    "grace, hold on to what they love and help others through difficult times with a steady, "
    "understated strength.",
    "Reed people are probing, perceptive and drawn to hidden truths. They love a good story, keep "
    "secrets well and dig beneath the surface of things, which makes them fine investigators and "
    "loyal confidants.",
    "Elder people are free-spirited, honest and restless seekers of new experience. Outgoing and "
    "thoughtful at once, they value their independence, speak their minds and bring a welcome "
    "sense of adventure."};

int TreeIndex(int month, int day) {
  const DayOfYear date{month, day};
  if (date > kLastDays.back()) return 0;  // 24..31 December
  int tree = 0;
  while (date > kLastDays[static_cast<std::size_t>(tree)]) ++tree;
  return tree;
}

int TreeIndexOfTexts(const QString& year, const QString& month, const QString& day) {
  const int y = StrToInt(year);
  const int m = StrToInt(month);
  const int d = StrToInt(day);
  if (y < 1 || y > 9999 || !QDate::isValid(y, m, d)) {
    throw ConvertError(PageText::tr("There is no date %1-%2-%3.").arg(y).arg(m).arg(d).toStdString());
  }
  return TreeIndex(m, d);
}

QStringList TreeMemoLines(int tree) {
  const auto text = [tree](const std::array<std::string_view, kTreeCount>& table) {
    const std::string_view entry = table.at(static_cast<std::size_t>(tree));
    return QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()));
  };
  return {PageText::tr("Tree Sign - ") + text(TreeNames),
          PageText::tr("Symbol is - ") + text(TreeSymbols),
          PageText::tr("Tree Reading - ") + text(TreeReadings)};
}

}  // namespace orvano::app
