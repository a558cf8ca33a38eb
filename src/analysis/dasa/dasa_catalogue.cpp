// The list of systems: the nakshatra dasas, then the sign dasas.
#include "analysis/dasa/dasa_catalogue.h"

#include "analysis/dasa/kalachakra.h"
#include "analysis/dasa/nakshatra_dasas.h"
#include "analysis/dasa/sign_dasas.h"

namespace orvano::analysis::dasa {

const std::vector<const DasaSystem*>& AllDasaSystems() {
  static const std::vector<const DasaSystem*> all = [] {
    std::vector<const DasaSystem*> list = NakshatraDasaSystems();
    list.push_back(&KalachakraDasa());
    list.push_back(&CharaDasaKnRao());
    list.push_back(&CharaDasaParasara());
    list.push_back(&NarayanaDasa());
    return list;
  }();
  return all;
}

const DasaSystem* DasaSystemNamed(std::string_view id) {
  for (const DasaSystem* system : AllDasaSystems())
    if (system->Id() == id) return system;
  return nullptr;
}

}  // namespace orvano::analysis::dasa
