#pragma once
// A ring of the last n values: pushing onto a full ring drops the oldest. The
// pretrigger keeps the samples taken while a run waits for its start.
#include <cstddef>
#include <vector>

namespace commun {

template <class T>
class anneau {
 public:
  explicit anneau(std::size_t capacite = 0) : valeurs_(capacite) {}
  std::size_t taille() const { return taille_; }
  void pousser(T v) {
    if (valeurs_.empty()) return;
    valeurs_[(debut_ + taille_) % valeurs_.size()] = std::move(v);
    if (taille_ < valeurs_.size())
      ++taille_;
    else
      debut_ = (debut_ + 1) % valeurs_.size();
  }
  // The i-th oldest value kept.
  const T& operator[](std::size_t i) const { return valeurs_[(debut_ + i) % valeurs_.size()]; }

 private:
  std::vector<T> valeurs_;
  std::size_t debut_ = 0, taille_ = 0;
};

}  // namespace commun
