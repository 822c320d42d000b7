#pragma once

namespace kerbside {

template <class T>
class Type;

/// A closed range of whole numbers: a world's first and last level number.
struct MinMax {
    static void Describe(Type<MinMax>& type);
    int Min = 0;
    int Max = 0;
};

}  // namespace kerbside
