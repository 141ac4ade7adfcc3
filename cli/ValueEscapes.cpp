/*
 * Converts setting values to and from a one-line escaped form. EscapeValue walks the value one
 * character at a time: backslash, line feed, carriage return and tab become letter escapes, and
 * other control characters become \xHH. UnescapeValue reverses this and refuses any malformed
 * sequence. Every escape EscapeValue emits is one that UnescapeValue accepts, so unescaping an
 * escaped value gives the original back.
 */
#include "cli/ValueEscapes.h"

namespace vr8::cli {
namespace {

constexpr char16_t kDelete = 0x7F;
const char kHexDigits[] = "0123456789ABCDEF";

bool isControl(char16_t c) { return c < 0x20 || c == kDelete; }

// Writes exactly two hex digits. That is enough only because it is called for control characters
// (below 0x20, or 0x7F) and for a final '*' (0x2A); for example, 0x1B gives "\x1B".
void appendHexEscape(QString &out, char16_t c) {
  out += QStringLiteral("\\x");
  out += QLatin1Char(kHexDigits[(c >> 4) & 0xF]);
  out += QLatin1Char(kHexDigits[c & 0xF]);
}

// Returns -1 for any non-hex character, so the caller can refuse a short or bad \x sequence.
int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

QString EscapeValue(const QString &value) {
  QString out;
  out.reserve(value.size());
  // Only the last character is escaped when the value ends in " *": "a *" becomes "a \x2A", so the
  // value cannot be taken for a pending mark.
  const bool endsLikePendingMark = value.endsWith(QStringLiteral(" *"));
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char16_t c = value[i].unicode();
    switch (c) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      default:
        if (isControl(c) || (endsLikePendingMark && i == value.size() - 1))
          appendHexEscape(out, c);
        else
          out += QChar(c);
    }
  }
  return out;
}

std::optional<QString> UnescapeValue(const QString &text, QString *error) {
  QString out;
  out.reserve(text.size());
  const auto refuse = [&](const QString &why) -> std::optional<QString> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\') {
      out += text[i];
      continue;
    }
    // The pre-increment steps past the backslash. A backslash as the final character has nothing
    // to escape and is refused.
    if (++i >= text.size()) return refuse(QStringLiteral("a lone \\ at the end (write \\\\)"));
    switch (text[i].unicode()) {
      case u'\\': out += u'\\'; break;
      case u'n': out += u'\n'; break;
      case u'r': out += u'\r'; break;
      case u't': out += u'\t'; break;
      case u'x': {
        // Each digit's index is checked before it is read, so a text ending in "\x4" gets -1 and
        // is refused instead of being read past its end.
        const int hi = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int lo = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return refuse(QStringLiteral("\\x takes two hexadecimal digits"));
        // For example, "\x2A" gives hi 2 and lo 10, so 42, which is '*'. The i += 2 skips both
        // digits, and the loop's ++i moves past the last one.
        out += QChar(char16_t(hi * 16 + lo));
        i += 2;
        break;
      }
      default:
        return refuse(QStringLiteral("unknown escape \\%1 (\\\\, \\n, \\r, \\t, \\xHH)").arg(text[i]));
    }
  }
  return out;
}

}  // namespace vr8::cli
