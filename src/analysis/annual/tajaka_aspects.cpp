#include "analysis/annual/tajaka_aspects.h"

#include <cmath>
#include <cstddef>

#include "analysis/angles.h"

namespace orvano::analysis::annual {
namespace {

int SignOf(double longitude) { return static_cast<int>(Reduce360(longitude) / 30.0) % 12 + 1; }

double DegreesInSign(double longitude) { return std::fmod(Reduce360(longitude), 30.0); }

bool IsTajakaPlanet(int body) { return body >= 1 && body <= 7; }

}  // namespace

TajakaAspect AspectBetween(int signA, int signB) {
  const int house = ((signB - signA) % 12 + 12) % 12 + 1;
  switch (house) {
    case 3: case 11: return TajakaAspect::SecretFriendly;
    case 5: case 9: return TajakaAspect::OpenFriendly;
    case 4: case 10: return TajakaAspect::SecretInimical;
    case 1: case 7: return TajakaAspect::OpenInimical;
    default: return TajakaAspect::None;
  }
}

std::string_view AspectName(TajakaAspect aspect) {
  switch (aspect) {
    case TajakaAspect::OpenFriendly: return "open friendly";
    case TajakaAspect::SecretFriendly: return "secret friendly";
    case TajakaAspect::SecretInimical: return "secret inimical";
    case TajakaAspect::OpenInimical: return "open inimical";
    case TajakaAspect::None: break;
  }
  return "none";
}

double Deeptamsa(int body) {
  //                                  -   Su  Me  Ve  Ma  Ju  Sa  Mo
  constexpr std::array<double, 8> kOrb = {0, 15, 7, 7, 8, 9, 9, 12};
  return IsTajakaPlanet(body) ? kOrb[static_cast<std::size_t>(body)] : 0.0;
}

int SpeedRank(int body) {
  //                                 -  Su Me Ve Ma Ju Sa Mo
  constexpr std::array<int, 8> kRank = {9, 3, 1, 2, 4, 5, 6, 0};
  return IsTajakaPlanet(body) ? kRank[static_cast<std::size_t>(body)] : 9;
}

Contact ContactBetween(int bodyA, double longitudeA, int bodyB, double longitudeB) {
  if (bodyA == bodyB || !IsTajakaPlanet(bodyA) || !IsTajakaPlanet(bodyB)) return Contact::None;
  if (AspectBetween(SignOf(longitudeA), SignOf(longitudeB)) == TajakaAspect::None) return Contact::None;
  const bool aFaster = SpeedRank(bodyA) < SpeedRank(bodyB);
  const double faster = DegreesInSign(aFaster ? longitudeA : longitudeB);
  const double slower = DegreesInSign(aFaster ? longitudeB : longitudeA);
  const double orb = (Deeptamsa(bodyA) + Deeptamsa(bodyB)) / 2.0;
  if (std::fabs(slower - faster) > orb) return Contact::None;
  return faster <= slower ? Contact::Ithasala : Contact::Ishrafa;
}

}  // namespace orvano::analysis::annual
