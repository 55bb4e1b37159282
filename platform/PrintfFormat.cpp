// printf conversions: integers, characters and strings through snprintf (locale-free for these); floating point from
// the exact decimal expansion of std::to_chars, rounded here, so neither LC_NUMERIC nor banker's ties get in.
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <string_view>

namespace platform {
namespace {

// Expands a printf format by copying literal text and parsing each conversion into one of these
// records before rendering it. FormatPrintf drives the loop: ParseConversion fills the record and
// AppendConversion fetches the argument. Integers, characters, strings and pointers go to snprintf
// through a rebuilt single-conversion format, while decimal floating point goes through
// ExactDigits, RoundHalfUp and the layout helpers. The argument list travels by reference, so each
// va_arg must take the type the caller passed, or the later arguments are misread.
struct Conversion {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  // -1: not given; a '*' width is stored here as the number taken from the arguments.
  int width = -1;
  int precision = -1;       // -1: not given
  std::string_view length;  // hh, h, l, ll, j, z, t, L
  char letter = '\0';
};

template <typename T>
void AppendSnprintf(std::string& out, const std::string& format, T value) {
  // A call with a null buffer only measures, without counting the terminator. An error (negative)
  // or an empty result appends nothing.
  const int n = std::snprintf(nullptr, 0, format.c_str(), value);
  if (n <= 0) return;
  const std::size_t old = out.size();
  // One byte more than the text, because snprintf also writes a terminating null; the last resize
  // drops it.
  out.resize(old + static_cast<std::size_t>(n) + 1);
  std::snprintf(out.data() + old, static_cast<std::size_t>(n) + 1, format.c_str(), value);
  out.resize(old + static_cast<std::size_t>(n));
}

// The exact decimal expansion of a finite, non-negative value: integer digits and every fractional digit.
template <typename T>
std::string ExactDigits(T value, std::size_t& integerDigits) {
  int exponent = 0;
  std::frexp(value, &exponent);  // value = f * 2^exponent, 0.5 <= f < 1
  constexpr int kDigits = std::numeric_limits<T>::digits;
  // value is a whole multiple of 2^(exponent - kDigits), and of the smallest subnormal at the very least.
  const int fractionDigits =
      value == 0 ? 0 : std::clamp(kDigits - exponent, 0, kDigits - std::numeric_limits<T>::min_exponent);
  // Room for the longest integer part (max_exponent10 + 1 digits), the point and the whole
  // fraction.
  std::string buffer(static_cast<std::size_t>(std::numeric_limits<T>::max_exponent10 + fractionDigits + 8), '\0');
  // With every fraction digit asked for, nothing is left to round. For the double 0.125 the
  // exponent is -2, so 53 + 2 = 55 fraction digits are written.
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, fractionDigits);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t point = buffer.find('.');
  // The point is dropped but its place is kept: 0.125 becomes "0125" and zeros, with integerDigits
  // 1.
  integerDigits = point == std::string::npos ? buffer.size() : point;
  if (point != std::string::npos) buffer.erase(point, 1);
  return buffer;
}

// Keeps the first `keep` digits, carrying up when the first dropped digit is 5 or more. Returns true when the
// carry ran out of the front and the digits grew by one ("999" -> "1000").
bool RoundHalfUp(std::string& digits, std::size_t keep) {
  // Padding with zeros is exact, since the digits passed in are a complete expansion.
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  const bool up = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  // Nines turn to 0 and pass the carry left until another digit absorbs it: "1299" kept to 3
  // digits goes from "129" to "130".
  for (std::size_t i = keep; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Keeps integerDigits + precision digits and puts the point back. For 9.96 with precision 1,
// "996..." is cut to "99", rounds to "100", and integerDigits grows to 2, giving "10.0".
std::string Fixed(std::string digits, std::size_t integerDigits, int precision, bool alt) {
  const auto p = static_cast<std::size_t>(precision);
  if (RoundHalfUp(digits, integerDigits + p)) ++integerDigits;
  std::string out = digits.substr(0, integerDigits);
  if (p > 0 || alt) out += '.';
  return out + digits.substr(integerDigits);
}

// Significant digits (count) rounded half-up and the decimal exponent of the first one.
std::string Significant(const std::string& digits, std::size_t integerDigits, std::size_t count, int& exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  // Zero has no significant digit, so it becomes all zeros with exponent 0.
  if (first == std::string::npos) {
    exponent = 0;
    return std::string(count, '0');
  }
  // 0.0078125 has digits "00078125", integerDigits 1 and first 3, so the exponent is 1 - 1 - 3 =
  // -3.
  exponent = static_cast<int>(integerDigits) - 1 - static_cast<int>(first);
  std::string significant = digits.substr(first);
  // A carry out of the front, as in "99" -> "100", raises the exponent; dropping the last zero
  // keeps exactly count digits.
  if (RoundHalfUp(significant, count)) {
    ++exponent;
    significant.pop_back();
  }
  return significant;
}

// Expects at least one digit in significant. The exponent is padded to two digits: 5 gives "e+05",
// -123 gives "e-123".
std::string Scientific(const std::string& significant, int exponent, bool alt, char e) {
  std::string out(1, significant[0]);
  if (significant.size() > 1 || alt) out += '.';
  out += significant.substr(1);
  out += e;
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

// Used for %g without '#'. Only the mantissa loses zeros, so "1.50000e+10" becomes "1.5e+10"; text
// without a point, such as "100", comes back unchanged because its zeros carry value.
std::string StripTrailingZeros(std::string body) {
  const std::size_t point = body.find('.');
  if (point == std::string::npos) return body;
  const std::size_t exponentAt = body.find_first_of("eE");
  std::string exponent = exponentAt == std::string::npos ? "" : body.substr(exponentAt);
  std::string mantissa = body.substr(0, exponentAt);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + exponent;
}

// Renders the value without its sign; AppendFloat passes the absolute value and adds sign and
// padding afterwards.
template <typename T>
std::string FloatBody(T magnitude, const Conversion& conv) {
  const char c = conv.letter;
  const bool upper = c == 'F' || c == 'E' || c == 'G' || c == 'A';
  // Must come before ExactDigits, which needs a finite value.
  if (std::isnan(magnitude)) return upper ? "NAN" : "nan";
  if (std::isinf(magnitude)) return upper ? "INF" : "inf";
  if (c == 'a' || c == 'A') {
    char buffer[128];
    const auto result =
        conv.precision < 0
            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::hex)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::hex, conv.precision);
    // std::to_chars writes no "0x" prefix, so it is added here.
    std::string body = "0x";
    body.append(buffer, result.ptr);
    if (conv.alt && body.find('.') == std::string::npos) body.insert(body.find('p'), 1, '.');
    if (upper)
      std::transform(body.begin(), body.end(), body.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return body;
  }
  std::size_t integerDigits = 0;
  const std::string digits = ExactDigits(magnitude, integerDigits);
  const int precision = conv.precision < 0 ? 6 : conv.precision;
  if (c == 'f' || c == 'F') return Fixed(digits, integerDigits, precision, conv.alt);
  if (c == 'e' || c == 'E') {
    int exponent = 0;
    const std::string significant =
        Significant(digits, integerDigits, static_cast<std::size_t>(precision) + 1, exponent);
    return Scientific(significant, exponent, conv.alt, upper ? 'E' : 'e');
  }
  // %g: the style follows the exponent the value has once rounded to P significant digits.
  const int p = precision == 0 ? 1 : precision;
  int exponent = 0;
  const std::string significant = Significant(digits, integerDigits, static_cast<std::size_t>(p), exponent);
  // 1234567 with P = 6 rounds to exponent 6, which is not below 6, so it is scientific; 0.0001 has
  // exponent -4 and stays fixed. Fixed gets the unrounded digits and P - 1 - exponent decimals, so
  // it cuts at the place that keeps P significant digits and the value is rounded once, not twice.
  std::string body = (exponent < p && exponent >= -4) ? Fixed(digits, integerDigits, p - 1 - exponent, conv.alt)
                                                      : Scientific(significant, exponent, conv.alt, upper ? 'E' : 'e');
  return conv.alt ? body : StripTrailingZeros(body);
}

template <typename T>
void AppendFloat(std::string& out, T value, const Conversion& conv) {
  std::string sign;
  // signbit instead of a comparison with 0, so that -0.0 keeps its minus. A '+' flag wins over a
  // space flag.
  if (std::signbit(value)) {
    sign = "-";
  } else if (conv.plus) {
    sign = "+";
  } else if (conv.space) {
    sign = " ";
  }
  std::string body = FloatBody(std::fabs(value), conv);
  const std::size_t length = sign.size() + body.size();
  const std::size_t width = conv.width < 0 ? 0 : static_cast<std::size_t>(conv.width);
  if (length >= width) {
    out += sign + body;
  } else if (conv.left) {
    // Tested before the zero flag, so '-' wins when both are given.
    out += sign + body + std::string(width - length, ' ');
  } else if (conv.zero && std::isfinite(value)) {
    // Zeros go after the sign and any 0x prefix: -3.5 under "%08.2f" is "-0003.50", and 1.0 under
    // "%010a" is "0x00001p+0". Infinity and NaN get spaces instead.
    const std::size_t prefix = body.compare(0, 2, "0x") == 0 || body.compare(0, 2, "0X") == 0 ? 2 : 0;
    out += sign + body.substr(0, prefix) + std::string(width - length, '0') + body.substr(prefix);
  } else {
    out += std::string(width - length, ' ') + sign + body;
  }
}

// Rebuilds the conversion for snprintf with any '*' already replaced by its number, so exactly one
// argument has to follow: "%-*d" with width 5 becomes "%-5d".
std::string ConversionText(const Conversion& conv) {
  std::string text = "%";
  if (conv.left) text += '-';
  if (conv.plus) text += '+';
  if (conv.space) text += ' ';
  if (conv.alt) text += '#';
  if (conv.zero) text += '0';
  if (conv.width >= 0) text += std::to_string(conv.width);
  if (conv.precision >= 0) {
    text += '.';
    text += std::to_string(conv.precision);
  }
  text += conv.length;
  text += conv.letter;
  return text;
}

template <typename T>
void StoreCount(std::va_list& args, std::size_t count) {
  // A null pointer is still consumed from the arguments; only the store is skipped.
  if (T* target = va_arg(args, T*)) *target = static_cast<T>(count);
}

// Flags, width, precision, length and letter of the conversion after a '%', with '*' widths and precisions
// taken from the arguments; where the format goes on.
const char* ParseConversion(const char* p, std::va_list& args, Conversion& conv) {
  // Flags come in any order and may repeat. A '0' here is a flag, so "%08d" gives zero and width
  // 8.
  for (;; ++p) {
    if (*p == '-')
      conv.left = true;
    else if (*p == '+')
      conv.plus = true;
    else if (*p == ' ')
      conv.space = true;
    else if (*p == '#')
      conv.alt = true;
    else if (*p == '0')
      conv.zero = true;
    else if (*p == '\'')
      continue;  // digit grouping: the "C" locale has none
    else
      break;
  }
  if (*p == '*') {
    const int w = va_arg(args, int);
    conv.left = conv.left || w < 0;
    // A negative '*' width means left-aligned at its absolute value. The smallest int has no
    // positive counterpart, so it becomes the largest int instead of overflowing.
    conv.width = w < 0 ? (w == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -w) : w;
    ++p;
  } else {
    for (conv.width = *p >= '0' && *p <= '9' ? 0 : -1; *p >= '0' && *p <= '9'; ++p)
      conv.width = conv.width * 10 + (*p - '0');
  }
  if (*p == '.') {
    ++p;
    if (*p == '*') {
      const int pr = va_arg(args, int);
      // A negative '*' precision counts as not given, whereas a '.' without digits means 0.
      conv.precision = pr < 0 ? -1 : pr;
      ++p;
    } else {
      for (conv.precision = 0; *p >= '0' && *p <= '9'; ++p) conv.precision = conv.precision * 10 + (*p - '0');
    }
  }
  // Two-letter modifiers are tried first; otherwise "lld" would match "l" and leave the second 'l'
  // as the letter.
  for (const char* m : {"hh", "ll", "h", "l", "j", "z", "t", "L"}) {
    const std::size_t n = std::char_traits<char>::length(m);
    if (std::char_traits<char>::compare(p, m, n) == 0) {
      conv.length = m;
      p += n;
      break;
    }
  }
  // May be the terminating null. The pointer stays on the letter so that FormatPrintf can test for
  // the end before stepping past it.
  conv.letter = *p;
  return p;
}

void AppendSigned(std::string& out, const std::string& text, std::string_view len, std::va_list& args) {
  if (len == "l")
    AppendSnprintf(out, text, va_arg(args, long));
  else if (len == "ll")
    AppendSnprintf(out, text, va_arg(args, long long));
  else if (len == "j")
    AppendSnprintf(out, text, va_arg(args, std::intmax_t));
  else if (len == "z" || len == "t")
    AppendSnprintf(out, text, va_arg(args, std::ptrdiff_t));
  else
    AppendSnprintf(out, text, va_arg(args, int));  // hh and h arrive promoted to int
}

// Values for hh and h are fetched at full int size and narrowed by snprintf: 300 under "%hhu"
// prints 44.
void AppendUnsigned(std::string& out, const std::string& text, std::string_view len, std::va_list& args) {
  if (len == "l")
    AppendSnprintf(out, text, va_arg(args, unsigned long));
  else if (len == "ll")
    AppendSnprintf(out, text, va_arg(args, unsigned long long));
  else if (len == "j")
    AppendSnprintf(out, text, va_arg(args, std::uintmax_t));
  else if (len == "z" || len == "t")
    AppendSnprintf(out, text, va_arg(args, std::size_t));
  else
    AppendSnprintf(out, text, va_arg(args, unsigned int));
}

// %n: the count written so far, into an integer of the conversion's length.
void StoreCountOf(std::string_view len, std::va_list& args, std::size_t count) {
  if (len == "hh")
    StoreCount<signed char>(args, count);
  else if (len == "h")
    StoreCount<short>(args, count);
  else if (len == "l")
    StoreCount<long>(args, count);
  else if (len == "ll")
    StoreCount<long long>(args, count);
  else if (len == "j")
    StoreCount<std::intmax_t>(args, count);
  else if (len == "z")
    StoreCount<std::size_t>(args, count);
  else if (len == "t")
    StoreCount<std::ptrdiff_t>(args, count);
  else
    StoreCount<int>(args, count);
}

// Writes one conversion, taking its argument; false if the letter is no conversion.
bool AppendConversion(std::string& out, const Conversion& conv, std::va_list& args) {
  const std::string_view len = conv.length;
  const std::string text = ConversionText(conv);
  switch (conv.letter) {
    case 'd':
    case 'i':
      AppendSigned(out, text, len, args);
      return true;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      AppendUnsigned(out, text, len, args);
      return true;
    case 'c':
      if (len == "l")
        AppendSnprintf(out, text, va_arg(args, std::wint_t));
      else
        AppendSnprintf(out, text, va_arg(args, int));
      return true;
    case 's':
      if (len == "l")
        AppendSnprintf(out, text, va_arg(args, const wchar_t*));
      else
        AppendSnprintf(out, text, va_arg(args, const char*));
      return true;
    case 'p':
      AppendSnprintf(out, text, va_arg(args, void*));
      return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      // A float argument arrives promoted to double, so only 'L' needs another type.
      if (len == "L")
        AppendFloat(out, va_arg(args, long double), conv);
      else
        AppendFloat(out, va_arg(args, double), conv);
      return true;
    case 'n':
      // The buffer holds only this call's text, so its size is the count so far.
      StoreCountOf(len, args, out.size());
      return true;
    // No argument is taken for the letter itself, though any '*' has already used up its own.
    default:
      return false;
  }
}

}  // namespace

std::string FormatPrintf(const char* format, std::va_list argsIn) {
  std::va_list args;
  // Works on a copy, which leaves the caller's list where it was. It also gives a real va_list to
  // bind by reference: where the type is an array, the parameter has decayed to a pointer.
  va_copy(args, argsIn);
  std::string out;
  const char* p = format;
  while (*p != '\0') {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    // Only an immediate "%%" is the escape; "%5%" goes through the parser, is no conversion and
    // comes out as written.
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Conversion conv;
    p = ParseConversion(p, args, conv);
    if (conv.letter == '\0') {
      out.append(start);  // a format that ends inside a conversion is written as it stands
      break;
    }
    ++p;
    if (!AppendConversion(out, conv, args)) out.append(start, p);  // not a conversion: written as it stands
  }
  va_end(args);
  return out;
}

}  // namespace platform
