#include "equation/FloatingPointGuard.h"
#include "equation/Unguarded.h"

namespace equation::detail {

double StoreAsDouble(long double value) {
    double stored = static_cast<double>(value);
    Materialize(stored);
    ThrowIfTrapped();
    return stored;
}

}  // namespace equation::detail
