#pragma once
// A number read from typed text and kept exact: no binary fraction creeps in between the digits
// the user typed and the stored step they truncate to.
#include <cstdint>

class ExactDecimal {
public:
  ExactDecimal() = default;
  static ExactDecimal FromInt(long long value) { return ExactDecimal(value, 1); }
  // A program constant (scale, offset): the shortest decimal that prints as the double.
  static ExactDecimal FromDouble(double value);
  // The standard string-to-double reading, decimal only: leading blanks, a sign, digits with an
  // optional point and exponent, stopping at the first other character; 0 when there is no number.
  // Hex, "inf" and "nan" are no number. Magnitudes saturate at 10^12.
  static ExactDecimal ParseNumber(const char* text);
  // The standard string-to-integer reading: blanks, a sign, digits; saturated to the int range.
  static ExactDecimal ParseWhole(const char* text);

  ExactDecimal operator+(const ExactDecimal& o) const;
  ExactDecimal operator-(const ExactDecimal& o) const;
  ExactDecimal operator*(const ExactDecimal& o) const;
  // Division by zero gives zero: callers guard their divisors, this only keeps it defined.
  ExactDecimal operator/(const ExactDecimal& o) const;
  bool operator<(const ExactDecimal& o) const;
  bool operator>(const ExactDecimal& o) const { return o < *this; }
  bool operator<=(const ExactDecimal& o) const { return !(o < *this); }
  bool operator>=(const ExactDecimal& o) const { return !(*this < o); }
  bool operator==(const ExactDecimal& o) const { return m_num == o.m_num && m_den == o.m_den; }

  // Cut towards zero, saturated to the int range.
  int Truncate() const;
  double ToDouble() const;

private:
  __extension__ typedef __int128 Wide;
  ExactDecimal(Wide num, Wide den);
  static ExactDecimal Approximate(long double value);
  long double Approximately() const;
  Wide m_num = 0;
  Wide m_den = 1;
};
