#include "etatsorties.h"

namespace noyau {

// Zero at load, without any code running: the store is constant-initialized.
constinit etatsorties_t etatsorties{};

}  // namespace noyau
