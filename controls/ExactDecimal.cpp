#include "controls/ExactDecimal.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// __int128 is a GCC and Clang extension, and __extension__ keeps pedantic builds from warning
// about it.
__extension__ typedef __int128 Wide;

constexpr long long kSaturation = 1000000000000LL;  // 10^12: far beyond any field's limits
constexpr int kMaxFractionDigits = 12;

// b is a denominator (1 or more), so the result fits whatever a is.
Wide Gcd(Wide a, Wide b) {
  __extension__ typedef unsigned __int128 Unsigned;
  // Magnitudes are taken as unsigned values so that even the most negative numerator has one.
  Unsigned x = a < 0 ? Unsigned(0) - Unsigned(a) : Unsigned(a);
  Unsigned y = b < 0 ? Unsigned(0) - Unsigned(b) : Unsigned(b);
  while (y) {
    Unsigned t = x % y;
    x = y;
    y = t;
  }
  // x is zero only when both inputs are, and returning 1 then keeps the divisions by the result
  // defined.
  return x ? Wide(x) : 1;
}

Wide Power10(int n) {
  Wide p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

ExactDecimal::ExactDecimal(Wide num, Wide den) {
  // A zero denominator yields zero rather than failing.
  if (den == 0) {
    num = 0;
    den = 1;
  }
  if (den < 0) {
    // The sign moves to the numerator; the one numerator without a positive twin stays in range.
    if (__builtin_sub_overflow(Wide(0), num, &num)) num = ~(Wide(1) << 127);
    den = -den;
  }
  // Reducing gives equal values one form, for example 50/100 becomes 1/2.
  Wide g = Gcd(num, den);
  m_num = num / g;
  m_den = den / g;
}

ExactDecimal ExactDecimal::FromDouble(double value) {
  char text[64];
  // Twelve significant digits hide binary noise: 0.1 prints as 0.1 and so becomes exactly 1/10.
  std::snprintf(text, sizeof text, "%.12g", value);
  return ParseNumber(text);
}

ExactDecimal ExactDecimal::ParseNumber(const char* text) {
  const char* p = text ? text : "";
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  Wide whole = 0, fraction = 0;
  int fractionDigits = 0;
  bool digits = false, saturated = false;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    digits = true;
    whole = whole * 10 + (*p++ - '0');
    // A whole part past 10^12 is pinned there and also turns off the exponent, so the result ends
    // at the clamp.
    if (whole > kSaturation) {
      whole = kSaturation;
      saturated = true;
    }
  }
  if (*p == '.') {
    ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      digits = true;
      // Fraction digits past the twelfth are skipped, cutting rather than rounding:
      // 0.1234567890129 is read as 0.123456789012.
      if (fractionDigits < kMaxFractionDigits) {
        fraction = fraction * 10 + (*p - '0');
        ++fractionDigits;
      }
      ++p;
    }
  }
  // Text without any digit, such as "-" or ".", gives zero.
  if (!digits) return ExactDecimal();
  // For "12.5": whole 12, fraction 5 with one digit, so num is 125 and den is 10, which the
  // constructor reduces to 25/2.
  Wide num = whole * Power10(fractionDigits) + fraction;
  Wide den = Power10(fractionDigits);
  if ((*p == 'e' || *p == 'E') && !saturated) {
    const char* q = p + 1;
    bool expNegative = false;
    if (*q == '+' || *q == '-') expNegative = *q++ == '-';
    // An 'e' with no digit after it is ignored, and the number stands as read.
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      int exponent = 0;
      while (std::isdigit(static_cast<unsigned char>(*q))) exponent = std::min(99, exponent * 10 + (*q++ - '0'));
      int shift = std::min(exponent, 24);
      if (expNegative) {
        // Places past the twelfth mean nothing to any field and are dropped: a denominator beyond
        // 10^12 would carry later products past the range of the arithmetic.
        const int places = fractionDigits + shift;
        // For example 2.5e-3 has four places, giving 25/10^4. For 1.5e-13 there are fourteen
        // places, so num 15 is divided by 100, cutting it to 0 over 10^12.
        if (places > kMaxFractionDigits) num /= Power10(places - kMaxFractionDigits);
        den = Power10(std::min(places, kMaxFractionDigits));
      } else {
        // The multiplier is capped at 10^13; a numerator of at most about 10^24 times that stays
        // within 128 bits, and the clamp below handles anything large.
        num *= Power10(std::min(shift, 13));
      }
    }
  }
  ExactDecimal result(negative ? -num : num, den);
  ExactDecimal limit = FromInt(kSaturation);
  // Results beyond plus or minus 10^12 are clamped to those limits.
  if (limit < result) return limit;
  if (result < FromInt(-kSaturation)) return FromInt(-kSaturation);
  return result;
}

ExactDecimal ExactDecimal::ParseWhole(const char* text) {
  const char* p = text ? text : "";
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + (*p++ - '0');
    // Capping at INT_MAX + 1 keeps the long long from overflowing and lets -2147483648 parse
    // exactly. Reading stops at the first non-digit, so "12.9" gives 12.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  value = negative ? -value : value;
  // A positive value held at the cap is cut back to INT_MAX.
  if (value > INT_MAX) value = INT_MAX;
  return FromInt(value);
}

// The arithmetic is exact while it fits the wide integers. Chains of divisions by program
// constants with long expansions (0.3399999998) can outgrow them; the result is then kept to
// twelve places, and at most far beyond the range of every field, which is all a reading needs.
ExactDecimal ExactDecimal::Approximate(long double value) {
  constexpr long double kFar = 1e15L;
  // NaN becomes zero, and infinities clamp to plus or minus 10^15.
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -kFar, kFar);
  const Wide places = Power10(kMaxFractionDigits);
  // For example 0.34 becomes round(0.34 times 10^12) over 10^12, which reduces to 17/50.
  return ExactDecimal(static_cast<Wide>(std::roundl(value * static_cast<long double>(places))), places);
}

long double ExactDecimal::Approximately() const {
  return static_cast<long double>(m_num) / static_cast<long double>(m_den);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& o) const {
  Wide a, b, num, den;
  // Each product and the sum are checked for overflow; any overflow sends the operation to the
  // long double path.
  if (!__builtin_mul_overflow(m_num, o.m_den, &a) && !__builtin_mul_overflow(o.m_num, m_den, &b) &&
      !__builtin_add_overflow(a, b, &num) && !__builtin_mul_overflow(m_den, o.m_den, &den))
    return ExactDecimal(num, den);
  return Approximate(Approximately() + o.Approximately());
}
ExactDecimal ExactDecimal::operator-(const ExactDecimal& o) const {
  Wide a, b, num, den;
  if (!__builtin_mul_overflow(m_num, o.m_den, &a) && !__builtin_mul_overflow(o.m_num, m_den, &b) &&
      !__builtin_sub_overflow(a, b, &num) && !__builtin_mul_overflow(m_den, o.m_den, &den))
    return ExactDecimal(num, den);
  return Approximate(Approximately() - o.Approximately());
}
ExactDecimal ExactDecimal::operator*(const ExactDecimal& o) const {
  Wide num, den;
  if (!__builtin_mul_overflow(m_num, o.m_num, &num) && !__builtin_mul_overflow(m_den, o.m_den, &den))
    return ExactDecimal(num, den);
  return Approximate(Approximately() * o.Approximately());
}
ExactDecimal ExactDecimal::operator/(const ExactDecimal& o) const {
  // Dividing by zero gives zero rather than failing.
  if (o.m_num == 0) return ExactDecimal();
  Wide num, den;
  // A negative divisor puts the sign in the denominator, and the constructor moves it to the
  // numerator.
  if (!__builtin_mul_overflow(m_num, o.m_den, &num) && !__builtin_mul_overflow(m_den, o.m_num, &den))
    return ExactDecimal(num, den);
  return Approximate(Approximately() / o.Approximately());
}
bool ExactDecimal::operator<(const ExactDecimal& o) const {
  Wide left, right;
  // Cross-multiplying compares exactly while the products fit; otherwise the long double values
  // are compared.
  if (!__builtin_mul_overflow(m_num, o.m_den, &left) && !__builtin_mul_overflow(o.m_num, m_den, &right))
    return left < right;
  return Approximately() < o.Approximately();
}

int ExactDecimal::Truncate() const {
  Wide q = m_num / m_den;  // C++ division cuts towards zero
  // Values outside the int range saturate, and -7/2 truncates to -3.
  if (q > INT_MAX) return INT_MAX;
  if (q < INT_MIN) return INT_MIN;
  return static_cast<int>(q);
}

// Numerator and denominator are converted separately, so very large parts lose precision before
// the division.
double ExactDecimal::ToDouble() const { return static_cast<double>(m_num) / static_cast<double>(m_den); }
