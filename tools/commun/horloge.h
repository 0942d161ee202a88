#pragma once
// Seconds since the tool started, from the performance counter (monotonic).
#include <windows.h>

namespace commun {

inline double secondes() {
  static const LONGLONG depart = [] {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
  }();
  static const double par_seconde = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart - depart) / par_seconde;
}

}  // namespace commun
