#pragma once
// What the process holds, for checks that a long run or many loads leave no
// growth: private memory, the bytes in use in the process heap (where the DLL
// allocates), and open handles.
#include <cstddef>

namespace ressources {

struct mesure {
  std::size_t prive;  // committed private bytes
  std::size_t tas;    // bytes in use in the process heap
  long poignees;      // open handles of the process, or -1 when unknown
};

mesure mesurer();

}  // namespace ressources
