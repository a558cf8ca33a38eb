// Each family of catalogue entries against hand-made charts that just meet and
// just miss its condition; the charts put bodies in whole signs.
#include <gtest/gtest.h>

#include <string>

#include "analysis/yoga/yoga_evaluator.h"
#include "yoga_chart_maker.h"

namespace orvano::analysis::yoga {
namespace {

struct FamilyCase {
  const char* label;
  const char* entry;
  const char* chart;  // body codes La Su Me Ve Ma Ju Sa Mo Ra Ke with sign numbers, or @degrees
  bool present;
  bool cancelled = false;
};

// Failures name the case, not its bytes.
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.label; }

class YogaFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(YogaFamily, MeetsOrMisses) {
  const FamilyCase& c = GetParam();
  const YogaEntry* entry = EntryNamed(c.entry);
  ASSERT_NE(entry, nullptr) << c.entry;
  const ChartFacts facts = ChartOf(c.chart);
  Witness witness;
  EXPECT_EQ(Holds(entry->condition, facts, witness), c.present) << c.entry << " in " << c.chart;
  if (!c.present) return;
  bool cancelled = false;
  for (const Expression& cancellation : entry->cancellations) {
    Witness ignored;
    cancelled = cancelled || Holds(cancellation, facts, ignored);
  }
  EXPECT_EQ(cancelled, c.cancelled) << c.entry;
}

std::string CaseName(const testing::TestParamInfo<FamilyCase>& info) { return info.param.label; }

// Aries rising throughout unless a case says otherwise; the nodes in Gemini and
// Sagittarius, out of the way.
INSTANTIATE_TEST_SUITE_P(Mahapurusha, YogaFamily, testing::Values(
    FamilyCase{"RuchakaOwnSignKendra", "Ruchaka Yoga", "La1 Ma1 Su5 Mo6 Me5 Ju9 Ve6 Sa11 Ra3 Ke9", true},
    FamilyCase{"RuchakaExaltedTenth", "Ruchaka Yoga", "La1 Ma10 Su5 Mo6 Me5 Ju9 Ve6 Sa11 Ra3 Ke9", true},
    FamilyCase{"RuchakaOwnSignNotKendra", "Ruchaka Yoga", "La1 Ma8 Su5 Mo6 Me5 Ju9 Ve6 Sa11 Ra3 Ke9", false},
    FamilyCase{"RuchakaKendraNotOwn", "Ruchaka Yoga", "La1 Ma4 Su5 Mo6 Me5 Ju9 Ve6 Sa11 Ra3 Ke9", false},
    FamilyCase{"RuchakaSpoiltByMoon", "Ruchaka Yoga", "La1 Ma1 Su5 Mo1 Me5 Ju9 Ve6 Sa11 Ra3 Ke9", true, true},
    FamilyCase{"HamsaInCancerFourth", "Hamsa Yoga", "La1 Ju4 Su5 Mo6 Me5 Ma9 Ve6 Sa11 Ra3 Ke9", true}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Lunar, YogaFamily, testing::Values(
    FamilyCase{"SunaphaSecondOnly", "Sunapha Yoga", "La1 Mo4 Ma5 Su1 Me1 Ju9 Ve10 Sa11 Ra7 Ke1", true},
    FamilyCase{"SunaphaMissedWhenTwelfthToo", "Sunapha Yoga", "La1 Mo4 Ma5 Sa3 Su1 Me1 Ju9 Ve10 Ra7 Ke1", false},
    FamilyCase{"SunOnlyMakesNoSunapha", "Sunapha Yoga", "La1 Mo4 Su5 Ma1 Me1 Ju9 Ve10 Sa11 Ra7 Ke1", false},
    FamilyCase{"DurudharaBothSides", "Durudhara Yoga", "La1 Mo4 Ma5 Sa3 Su1 Me1 Ju9 Ve10 Ra7 Ke1", true},
    FamilyCase{"DurudharaByMarsAndSaturn", "Durudhara Yoga by Mars and Saturn", "La1 Mo4 Sa5 Ma3 Su1 Me1 Ju9 Ve10 Ra7 Ke1", true},
    FamilyCase{"KemadrumaCancelledByKendra", "Kemadruma Yoga (2nd and 12th only)", "La1 Mo6 Su5 Ma1 Me1 Ju9 Ve10 Sa11 Ra7 Ke1", true, true},
    FamilyCase{"KemadrumaCancelledMoonInKendra", "Kemadruma Yoga (2nd and 12th only)", "La1 Mo4 Su5 Ma2 Me2 Ju8 Ve11 Sa11 Ra6 Ke12", true, true},
    FamilyCase{"KemadrumaUncancelled", "Kemadruma Yoga (2nd and 12th only)", "La1 Mo6 Su5 Ma2 Me2 Ju8 Ve11 Sa11 Ra6 Ke12", true},
    FamilyCase{"NoKemadrumaWithPlanetBeside", "Kemadruma Yoga (2nd and 12th only)", "La1 Mo6 Su5 Ma7 Me2 Ju9 Ve11 Sa11 Ra6 Ke12", false},
    FamilyCase{"ParasaraKemadrumaMoonAlone", "Kemadruma Yoga (Parasara)", "La1 Mo6 Su5 Ma2 Me2 Ju8 Ve11 Sa11 Ra6 Ke12", true},
    FamilyCase{"ParasaraKemadrumaMissedWithPlanetInKendra", "Kemadruma Yoga (Parasara)", "La1 Mo6 Su5 Ma1 Me2 Ju8 Ve11 Sa11 Ra6 Ke12", false},
    FamilyCase{"ParasaraKemadrumaMissedWithPlanetWithMoon", "Kemadruma Yoga (Parasara)", "La1 Mo6 Su5 Ma6 Me2 Ju8 Ve11 Sa11 Ra6 Ke12", false},
    FamilyCase{"AmalaOnlyBeneficsInTenth", "Amala Yoga", "La1 Ve10 Mo2 Su5 Ma1 Me5 Ju9 Sa11 Ra3 Ke9", true},
    FamilyCase{"AmalaMissedWithMaleficInTenth", "Amala Yoga", "La1 Ve10 Sa10 Mo2 Su5 Ma1 Me5 Ju9 Ra3 Ke9", false},
    FamilyCase{"GajakesariSeventhFromMoon", "Gajakesari Yoga (Raman)", "La1 Mo2 Ju8 Su5 Ma1 Me5 Ve6 Sa11 Ra3 Ke9", true},
    FamilyCase{"GajakesariMissedInSixth", "Gajakesari Yoga (Raman)", "La1 Mo2 Ju7 Su5 Ma1 Me5 Ve6 Sa11 Ra3 Ke9", false},
    FamilyCase{"ParasaraGajakesariNeedsBenefic", "Gajakesari Yoga (Parasara)", "La1 Mo2 Ju8 Su5 Ma1 Me5 Ve6 Sa11 Ra3 Ke9", false},
    FamilyCase{"ParasaraGajakesariWithVenus", "Gajakesari Yoga (Parasara)", "La1 Mo2 Ju8 Ve8 Su5 Ma1 Me5 Sa11 Ra3 Ke9", true},
    FamilyCase{"SakataCancelledMoonInKendra", "Sakata Yoga", "La1 Ju9 Mo4 Su5 Ma1 Me5 Ve6 Sa11 Ra3 Ke9", true, true}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Solar, YogaFamily, testing::Values(
    FamilyCase{"VesiSecondFromSun", "Vesi Yoga", "La1 Su5 Me6 Mo1 Ma1 Ju9 Ve7 Sa11 Ra3 Ke9", true},
    FamilyCase{"MoonMakesNoVesi", "Vesi Yoga", "La1 Su5 Mo6 Me5 Ma1 Ju9 Ve7 Sa11 Ra3 Ke9", false},
    FamilyCase{"UbhayachariBothSides", "Ubhayachari Yoga", "La1 Su5 Me6 Ve4 Mo1 Ma1 Ju9 Sa11 Ra3 Ke9", true},
    FamilyCase{"BudhaAdityaTogether", "Budha-Aditya Yoga", "La1 Su5 Me5 Mo1 Ma1 Ju9 Ve7 Sa11 Ra3 Ke9", true},
    FamilyCase{"BudhaAdityaApart", "Budha-Aditya Yoga", "La1 Su5 Me6 Mo1 Ma1 Ju9 Ve7 Sa11 Ra3 Ke9", false}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Nabhasa, YogaFamily, testing::Values(
    FamilyCase{"RajjuAllMovable", "Rajju Yoga", "La2 Su1 Mo4 Ma7 Me10 Ju1 Ve4 Sa7 Ra3 Ke9", true},
    FamilyCase{"RajjuOneFixed", "Rajju Yoga", "La2 Su1 Mo4 Ma7 Me10 Ju1 Ve4 Sa8 Ra3 Ke9", false},
    FamilyCase{"KamalaAllKendrasFilled", "Kamala Yoga", "La1 Su1 Mo4 Ma7 Me10 Ju1 Ve4 Sa7 Ra3 Ke9", true},
    FamilyCase{"KamalaOneKendraEmpty", "Kamala Yoga", "La1 Su1 Mo4 Ma7 Me1 Ju1 Ve4 Sa7 Ra3 Ke9", false},
    FamilyCase{"SakataFirstAndSeventh", "Sakata Yoga (Nabhasa)", "La1 Su1 Mo7 Ma7 Me1 Ju1 Ve7 Sa7 Ra3 Ke9", true},
    FamilyCase{"GolaOneSign", "Gola Yoga", "La1 Su5 Mo5 Ma5 Me5 Ju5 Ve5 Sa5 Ra3 Ke9", true},
    FamilyCase{"YugaTwoSigns", "Yuga Yoga", "La1 Su5 Mo6 Ma5 Me5 Ju5 Ve5 Sa5 Ra3 Ke9", true},
    FamilyCase{"VallakiNeedsSevenSigns", "Vallaki Yoga", "La1 Su1 Mo2 Ma3 Me4 Ju5 Ve6 Sa6 Ra3 Ke9", false},
    FamilyCase{"LagnaMalikaOneToAHouse", "Lagna Malika Yoga", "La1 Su1 Mo2 Ma3 Me4 Ju5 Ve6 Sa7 Ra3 Ke9", true}),
    CaseName);

// Aries rising: Mars lords 1 and 8, Venus 2 and 7, Mercury 3 and 6, the Moon 4,
// the Sun 5, Jupiter 9 and 12, Saturn 10 and 11.
INSTANTIATE_TEST_SUITE_P(Lordship, YogaFamily, testing::Values(
    FamilyCase{"DharmaKarmaJoined", "Raja Yoga of the lords of 10th and 9th", "La1 Ju6 Sa6 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", true},
    FamilyCase{"DharmaKarmaInMutualAspect", "Raja Yoga of the lords of 10th and 9th", "La1 Ju1 Sa7 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", true},
    FamilyCase{"DharmaKarmaExchanged", "Raja Yoga of the lords of 10th and 9th", "La1 Ju10 Sa9 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", true},
    FamilyCase{"DharmaKarmaUnrelated", "Raja Yoga of the lords of 10th and 9th", "La1 Ju2 Sa9 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", false},
    FamilyCase{"LeoRisingMarsYogakaraka", "Yogakaraka, lord of 4th and 9th", "La5 Ju2 Sa9 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", true},
    FamilyCase{"AriesRisingNoYogakaraka", "Yogakaraka, lord of 4th and 9th", "La1 Ju2 Sa9 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", false},
    FamilyCase{"MahaExchangeNinthTenth", "Maha Parivartana Yoga of the 9th and 10th lords", "La1 Ju10 Sa9 Su1 Mo2 Ma3 Me4 Ve5 Ra3 Ke9", true},
    FamilyCase{"DainyaSixthAndFirst", "Dainya Parivartana Yoga of the 1st and 6th lords", "La1 Ma6 Me1 Su2 Mo2 Ju3 Ve4 Sa5 Ra3 Ke9", true},
    FamilyCase{"DhanaSecondEleventhJoined", "Dhana Yoga of the lords of 2nd and 11th", "La1 Ve4 Sa4 Su2 Mo2 Ju3 Ma5 Me6 Ra3 Ke9", true},
    FamilyCase{"HarshaSixthLordInEighth", "Harsha Yoga", "La1 Me8 Su2 Mo2 Ju3 Ma5 Ve4 Sa5 Ra3 Ke9", true},
    FamilyCase{"HarshaSixthLordInFifth", "Harsha Yoga", "La1 Me5 Su2 Mo2 Ju3 Ma5 Ve4 Sa5 Ra3 Ke9", false},
    FamilyCase{"DebilitatedSixthLordAspectsLagna", "Raja Yoga of a debilitated dusthana lord aspecting the Lagna", "La4 Ju10 Su1 Mo2 Ma3 Me5 Ve6 Sa7 Ra3 Ke9", true},
    FamilyCase{"DebilitatedLordOfEighthMissesLagna", "Raja Yoga of a debilitated dusthana lord aspecting the Lagna", "La5 Ju10 Su1 Mo2 Ma3 Me5 Ve6 Sa7 Ra3 Ke9", false}),
    CaseName);

// Sun debilitated in Libra: Venus lords the sign, Mars the Sun's exaltation
// sign Aries, Saturn is exalted in Libra.
INSTANTIATE_TEST_SUITE_P(NeechaBhanga, YogaFamily, testing::Values(
    FamilyCase{"SunDispositorInKendra", "Neecha Bhanga Raja Yoga of Sun (sign and exaltation lords)", "La1 Su7 Ve4 Ma2 Mo2 Ju3 Me6 Sa5 Ra3 Ke9", true},
    FamilyCase{"SunExaltationLordInKendraFromMoon", "Neecha Bhanga Raja Yoga of Sun (sign and exaltation lords)", "La1 Su7 Ve3 Ma5 Mo2 Ju3 Me6 Sa6 Ra3 Ke9", true},
    FamilyCase{"SunNothingInKendra", "Neecha Bhanga Raja Yoga of Sun (sign and exaltation lords)", "La1 Su7 Ve3 Ma3 Mo2 Ju3 Me6 Sa6 Ra3 Ke9", false},
    FamilyCase{"RamanSaturnExaltedThereInKendra", "Neecha Bhanga Raja Yoga of Sun (Raman)", "La1 Su7 Ve3 Ma3 Mo2 Ju3 Me6 Sa10 Ra3 Ke9", true},
    FamilyCase{"SunItselfInKendra", "Neecha Bhanga Raja Yoga of Sun (the planet itself)", "La1 Su7 Ve3 Ma3 Mo2 Ju3 Me6 Sa6 Ra3 Ke9", true},
    FamilyCase{"SunItselfInSixthUnaspected", "Neecha Bhanga Raja Yoga of Sun (the planet itself)", "La2 Su7 Ve3 Ma3 Mo2 Ju3 Me6 Sa6 Ra3 Ke9", false}),
    CaseName);

// Capricorn rising: Taurus, Venus's sign, is the 5th and Scorpio the 11th.
// Parasara puts Mars in the 11th, the second published reading Saturn.
INSTANTIATE_TEST_SUITE_P(DhanaAndDaridra, YogaFamily, testing::Values(
    FamilyCase{"ParasaraVenusFifthMarsEleventh", "Dhana Yoga of great affluence, Venus in its own 5th (Parasara)", "La10 Ve2 Ma8 Su1 Mo3 Me1 Ju4 Sa5 Ra3 Ke9", true},
    FamilyCase{"SecondReadingWantsSaturnNotMars", "Dhana Yoga, Venus in its own 5th (second reading A)", "La10 Ve2 Ma8 Su1 Mo3 Me1 Ju4 Sa5 Ra3 Ke9", false},
    FamilyCase{"SecondReadingVenusFifthSaturnEleventh", "Dhana Yoga, Venus in its own 5th (second reading A)", "La10 Ve2 Sa8 Su1 Mo3 Me1 Ju4 Ma5 Ra3 Ke9", true},
    FamilyCase{"SunRisingInLeoWithMarsAndJupiter", "Dhana Yoga of Sun rising in its own sign", "La5 Su5 Ma5 Ju1 Mo3 Me4 Ve6 Sa7 Ra3 Ke9", true},
    FamilyCase{"SunRisingInLeoWithoutJupiter", "Dhana Yoga of Sun rising in its own sign", "La5 Su5 Ma5 Ju2 Mo3 Me4 Ve6 Sa7 Ra3 Ke9", false},
    FamilyCase{"KetuAndMoonRising", "Daridra Yoga C (Ketu and the Moon rising)", "La1 Ke1 Mo1 Ra7 Su2 Ma3 Me2 Ju4 Ve3 Sa6", true},
    FamilyCase{"KetuRisingMoonApart", "Daridra Yoga C (Ketu and the Moon rising)", "La1 Ke1 Mo2 Ra7 Su2 Ma3 Me2 Ju4 Ve3 Sa6", false}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Doshas, YogaFamily, testing::Values(
    FamilyCase{"KujaInSeventhFromLagna", "Kuja Dosha", "La1 Ma7 Mo3 Ve3 Ju3 Su2 Me2 Sa5 Ra3 Ke9", true},
    FamilyCase{"KujaLiftedInLeo", "Kuja Dosha", "La1 Ma5 Mo2 Ve2 Ju3 Su2 Me2 Sa5 Ra3 Ke9", true, true},
    FamilyCase{"KujaInThirdFromAll", "Kuja Dosha", "La1 Ma3 Mo1 Ve1 Ju2 Su2 Me2 Sa5 Ra6 Ke12", false},
    // Rahu at 15° Aries, Ketu at 15° Libra: counted on from Rahu, planets in
    // Taurus..Virgo all come before Ketu.
    FamilyCase{"KalaSarpaFromRahuOnToKetu", "Kala Sarpa Yoga", "La1 Ra1 Ke7 Su2 Mo3 Ma4 Me2 Ju5 Ve3 Sa6", true},
    FamilyCase{"KalaSarpaOnePlanetOutside", "Kala Sarpa Yoga", "La1 Ra1 Ke7 Su2 Mo3 Ma4 Me2 Ju5 Ve3 Sa8", false},
    FamilyCase{"KalaSarpaOneDegreeBehindRahu", "Kala Sarpa Yoga", "La1 Ra@15 Ke@195 Su2 Mo@14 Ma4 Me2 Ju5 Ve3 Sa6", false},
    FamilyCase{"FromKetuIsKalaAmritaNotSarpa", "Kala Sarpa Yoga", "La1 Ra7 Ke1 Su2 Mo3 Ma4 Me2 Ju5 Ve3 Sa6", false},
    FamilyCase{"FromKetuIsKalaAmrita", "Kala Amrita Yoga", "La1 Ra7 Ke1 Su2 Mo3 Ma4 Me2 Ju5 Ve3 Sa6", true},
    FamilyCase{"FromKetuInEitherReading", "Kala Sarpa Yoga (either side of the nodes)", "La1 Ra7 Ke1 Su2 Mo3 Ma4 Me2 Ju5 Ve3 Sa6", true},
    FamilyCase{"GuruChandalaWithKetuNotInRahuReading", "Guru-Chandala Yoga (with Rahu)", "La1 Ju9 Ke9 Ra3 Su2 Mo3 Ma4 Me2 Ve3 Sa6", false},
    FamilyCase{"GuruChandalaWithKetu", "Guru-Chandala Yoga (with Rahu or Ketu)", "La1 Ju9 Ke9 Ra3 Su2 Mo3 Ma4 Me2 Ve3 Sa6", true},
    FamilyCase{"GandaMoolaMoonInRevati", "Ganda-moola Dosha", "La1 Mo@355 Ju9 Ke9 Ra3 Su2 Ma4 Me2 Ve3 Sa6", true},
    FamilyCase{"GandaMoolaMoonInAswini", "Ganda-moola Dosha", "La1 Mo@5 Ju9 Ke9 Ra3 Su2 Ma4 Me2 Ve3 Sa6", true},
    FamilyCase{"GandaMoolaMoonInBharani", "Ganda-moola Dosha", "La1 Mo@20 Ju9 Ke9 Ra3 Su2 Ma4 Me2 Ve3 Sa6", false}),
    CaseName);

}  // namespace
}  // namespace orvano::analysis::yoga
