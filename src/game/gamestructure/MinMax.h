#pragma once

namespace kerbside {

template <class T>
class Type;

/// A closed range of whole numbers: a world's first and last level number.
struct MinMax {
    static void Describe(Type<MinMax>& type);
    int Min = 0;
    int Max = 0;

    int Difference() const { return Max - Min; }
    bool IsWithinRange(int value) const { return Min <= value && value <= Max; }
    /// Either range touches the other, ends included.
    bool Overlaps(MinMax other) const {
        return IsWithinRange(other.Min) || IsWithinRange(other.Max) || other.IsWithinRange(Min) ||
               other.IsWithinRange(Max);
    }
    /// A whole number from Min to Max, both included.
    float RandomValue() const;
};

/// A closed range of numbers.
struct MinMaxf {
    static void Describe(Type<MinMaxf>& type);
    float Min = 0;
    float Max = 0;

    float Difference() const { return Max - Min; }
    bool IsWithinRange(float value) const { return Min <= value && value <= Max; }
    bool Overlaps(MinMaxf other) const {
        return IsWithinRange(other.Min) || IsWithinRange(other.Max) || other.IsWithinRange(Min) ||
               other.IsWithinRange(Max);
    }
    float RandomValue() const;
};

}  // namespace kerbside
