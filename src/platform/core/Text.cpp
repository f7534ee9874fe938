#include "platform/core/Text.h"

#include <fmt/printf.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kMaxFieldWidth = 999;  // so that no pattern can ask for gigabytes
constexpr auto npos = std::string_view::npos;

const char* NonFiniteText(double value) {
  return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
}

// Rounds as one would on paper: 1.005 is a half, although the nearest double lies just below it.
double RoundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale * (1 + 2 * std::numeric_limits<double>::epsilon());
  const double rounded = std::abs(scaled) < 1e13 ? std::round(scaled) / scale : value;
  return rounded == 0 ? 0.0 : rounded;
}

// Takes the longest run of the given characters off the front of the text.
std::string_view TakeRun(std::string_view& text, std::string_view characters) {
  const std::string_view run = text.substr(0, text.find_first_not_of(characters));
  text.remove_prefix(run.size());
  return run;
}

bool TakeOne(std::string_view& text, char character) {
  const bool present = text.starts_with(character);
  if (present) text.remove_prefix(1);
  return present;
}

// Reads a Format pattern's directives and gives each its arguments.
class TDirectiveReader {
 public:
  explicit TDirectiveReader(std::span<const TFormatArgument> arguments) : FArguments(arguments) {}

  // Consumes the directive whose percent sign has just been taken off `rest`.
  std::optional<AnsiString> Expand(std::string_view& rest) {
    if (TakeOne(rest, '%')) return "%";
    FFlags = TakeRun(rest, "-+ 0");
    FWidth = TakeCount(rest);
    FPrecision = TakeOne(rest, '.') ? std::optional(TakeCount(rest)) : std::nullopt;
    if (rest.empty()) return std::nullopt;
    const char kind = rest.front();
    rest.remove_prefix(1);
    const TFormatArgument* argument = TakeArgument();
    if (!argument) return std::nullopt;
    return std::visit([&](auto value) { return Convert(kind, value); }, *argument);
  }

 private:
  const TFormatArgument* TakeArgument() {
    return FNext < FArguments.size() ? &FArguments[FNext++] : nullptr;
  }

  int TakeCount(std::string_view& rest) {
    if (TakeOne(rest, '*')) {
      const auto* given = std::get_if<std::int64_t>(TakeArgument());
      return given ? static_cast<int>(std::clamp<std::int64_t>(*given, 0, kMaxFieldWidth)) : 0;
    }
    int count = 0;
    for (char digit : TakeRun(rest, "0123456789")) {
      count = std::min(count * 10 + (digit - '0'), kMaxFieldWidth);
    }
    return count;
  }

  template <class Value>
  AnsiString Print(char kind, Value value) const {
    const AnsiString width = FWidth > 0 ? IntToStr(FWidth) : "";
    const AnsiString precision = FPrecision ? "." + IntToStr(*FPrecision) : "";
    return fmt::sprintf(fmt::format("%{}{}{}{}", FFlags, width, precision, kind), value);
  }

  std::optional<AnsiString> Convert(char kind, std::string_view text) {
    if (kind != 's') return std::nullopt;
    FFlags = FFlags.find('-') == npos ? "" : "-";
    return Print('s', AnsiString(text));
  }

  std::optional<AnsiString> Convert(char kind, std::int64_t value) {
    if (kind == 'd') return Print(kind, value);
    if (std::string_view("uxX").find(kind) == npos) {
      return Convert(kind, static_cast<double>(value));
    }
    FFlags = FFlags.substr(FFlags.find_last_of("+ ") + 1);  // these kinds have no sign
    return Print(kind, value);
  }

  std::optional<AnsiString> Convert(char kind, double value) {
    if (std::string_view("eEfFgG").find(kind) == npos) return std::nullopt;
    if (!std::isfinite(value)) {
      FPrecision.reset();
      return Convert('s', NonFiniteText(value));
    }
    if (kind == 'f' || kind == 'F') {
      FPrecision = FPrecision.value_or(2);
      value = RoundToDecimals(value, *FPrecision);
    }
    return Print(kind, value);
  }

  std::span<const TFormatArgument> FArguments;
  std::size_t FNext = 0;
  std::string_view FFlags;
  int FWidth = 0;
  std::optional<int> FPrecision;
};

// One section of a FormatFloat pattern.
struct TNumberPattern {
  explicit TNumberPattern(std::string_view text) {
    Prefix = text.substr(0, text.find_first_of("#0."));
    text.remove_prefix(Prefix.size());
    HasNumber = !text.empty();

    const std::string_view whole = TakeRun(text, "#0,");
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    Grouped = whole.find(',') != npos;
    MinWhole = padded.size() - std::ranges::count(padded, ',');

    const std::string_view fraction = TakeOne(text, '.') ? TakeRun(text, "#0") : "";
    MaxDecimals = static_cast<int>(std::min<std::size_t>(fraction.size(), kMaxFieldWidth));
    MinDecimals = fraction.rfind('0') + 1;

    if (text.size() > 2 && (text[0] == 'E' || text[0] == 'e') &&
        (text[1] == '+' || text[1] == '-')) {
      ExponentMark = text.substr(0, 2);
      text.remove_prefix(2);
      MinExponentDigits = TakeRun(text, "0").size();
    }
    Suffix = text;
  }

  std::string_view Prefix;
  std::string_view Suffix;
  std::string_view ExponentMark;
  bool HasNumber = false;
  bool Grouped = false;
  std::size_t MinWhole = 0;
  std::size_t MinDecimals = 0;
  int MaxDecimals = 0;
  std::size_t MinExponentDigits = 0;
};

AnsiString FixedDigits(const TNumberPattern& pattern, double magnitude) {
  const AnsiString plain =
      fmt::format("{:#.{}f}", RoundToDecimals(magnitude, pattern.MaxDecimals), pattern.MaxDecimals);
  AnsiString whole = plain.substr(0, plain.find('.'));
  AnsiString fraction = plain.substr(whole.size() + 1);

  if (whole == "0") whole.clear();
  if (whole.size() < pattern.MinWhole) whole.insert(0, pattern.MinWhole - whole.size(), '0');
  for (std::size_t end = whole.size(); pattern.Grouped && end > 3; end -= 3) {
    whole.insert(end - 3, 1, ',');
  }
  while (fraction.size() > pattern.MinDecimals && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + kDecimalSeparator + fraction;
}

AnsiString ScientificDigits(const TNumberPattern& pattern, double magnitude) {
  const AnsiString plain = fmt::format("{:.{}e}", magnitude, pattern.MaxDecimals);
  const std::size_t mark = plain.find('e');
  const double mantissa = QByteArray(plain.data(), static_cast<qsizetype>(mark)).toDouble();
  const int exponent = std::stoi(plain.substr(mark + 1));
  const char* sign = exponent < 0 ? "-" : pattern.ExponentMark[1] == '+' ? "+" : "";
  return fmt::format("{}{}{}{:0>{}}", FixedDigits(pattern, mantissa), pattern.ExponentMark[0], sign,
                     std::abs(exponent), pattern.MinExponentDigits);
}

AnsiString WithoutQuotes(std::string_view literal) {
  AnsiString text(literal);
  std::erase_if(text, [](char character) { return character == '"' || character == '\''; });
  return text;
}

std::string_view Section(std::string_view pattern, int index) {
  for (; index > 0; --index) {
    const std::size_t end = pattern.find(';');
    if (end == npos) return {};
    pattern.remove_prefix(end + 1);
  }
  return pattern.substr(0, pattern.find(';'));
}

}  // namespace

AnsiString FormatArguments(std::string_view pattern, std::span<const TFormatArgument> arguments) {
  AnsiString text;
  TDirectiveReader reader(arguments);
  for (std::size_t start; (start = pattern.find('%')) != npos;) {
    text += pattern.substr(0, start);
    std::string_view rest = pattern.substr(start + 1);
    const std::optional<AnsiString> expanded = reader.Expand(rest);
    text += expanded ? *expanded : pattern.substr(start, pattern.size() - rest.size() - start);
    pattern = rest;
  }
  return text += pattern;
}

AnsiString FormatFloat(std::string_view pattern, double value) {
  const std::string_view special = value > 0 ? "" : Section(pattern, value < 0 ? 1 : 2);
  const std::string_view section = special.empty() ? Section(pattern, 0) : special;
  if (section.empty() || !std::isfinite(value)) return FloatToStr(value);

  const TNumberPattern number(section);
  if (!number.HasNumber) return WithoutQuotes(number.Prefix);
  const auto write = number.ExponentMark.empty() ? FixedDigits : ScientificDigits;
  const AnsiString digits = write(number, std::abs(value));
  const bool minus = value < 0 && special.empty() && digits.find_first_of("123456789") != npos;
  return (minus ? "-" : "") + WithoutQuotes(number.Prefix) + digits + WithoutQuotes(number.Suffix);
}

AnsiString FloatToStr(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const AnsiString text = fmt::format("{:.15G}", value == 0 ? 0.0 : value);
  const std::size_t mark = text.find('E');
  return mark == npos ? text
                      : text.substr(0, mark + 1) + IntToStr(std::stoi(text.substr(mark + 1)));
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }

int CompareText(std::string_view a, std::string_view b) {
  // Sorting compares each name many times, and most are told apart before anything needs decoding.
  const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? c - 'A' + 'a' : c; };
  while (!a.empty() && !b.empty() && isAscii(a.front()) && isAscii(b.front())) {
    if (const int order = lower(a.front()) - lower(b.front())) return order;
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
  const auto decode = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  return QString::compare(decode(a), decode(b), Qt::CaseInsensitive);
}

AnsiString SpellNuls(AnsiString text) {
  for (auto nul = text.find('\0'); nul != AnsiString::npos; nul = text.find('\0', nul)) {
    text.replace(nul, 1, "\\u0000");
  }
  return text;
}
