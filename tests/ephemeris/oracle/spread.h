// Absolute differences of one quantity against the oracle, gathered over
// many charts: their maximum and 99th percentile.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orvano::oracle {

class Spread {
 public:
  void Add(double difference) { values_.push_back(std::fabs(difference)); }
  std::size_t Count() const { return values_.size(); }
  double Max() const { return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end()); }
  double Percentile99() const {
    if (values_.empty()) return 0.0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
  }

 private:
  std::vector<double> values_;
};

}  // namespace orvano::oracle
