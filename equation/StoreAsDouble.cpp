// Storing as double on the x87 (Arithmetic.h): the conversion raises its
// overflow flag beyond the double range.
#include "equation/Arithmetic.h"

namespace equation::detail {

double StoreAsDouble(long double value) {
    double stored = static_cast<double>(value);
    Materialize(stored);
    ThrowIfTrapped();
    return stored;
}

}  // namespace equation::detail
