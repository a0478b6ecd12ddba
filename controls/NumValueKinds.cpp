#include "controls/NumValueKinds.h"

#include <algorithm>
#include <functional>

#include "controls/ExactDecimal.h"
#include "model/LevelGrid.h"
#include "controls/NumOffWord.h"
#include "model/DataDefine.h"

namespace {

using D = ExactDecimal;

// Kinds that read whole numbers rather than decimals.
bool ReadsWhole(int kind) { return kind == 4 || kind == 8 || kind == 9 || kind == 27; }

D Dec(const char* text) { return D::ParseNumber(text); }

// The nearest whole step of a value that is not negative (a half goes up).
int Nearest(const D& steps) { return (steps + Dec("0.5")).Truncate(); }

// Speed of sound in m/s at the edit's temperature code.
D SpeedOfSound(int temperatureCode) { return D::FromInt(temperatureCode - 50) * Dec("0.6") + Dec("331.4"); }
double SpeedOfSoundF(int temperatureCode) { return (temperatureCode - 50) * 0.6 + 331.4; }

// Delay encoding A: 0..99 tenths of a millisecond, from 100 whole milliseconds from 10 ms.
double DelayA(int raw) { return raw < 100 ? raw * 0.1 : raw - 100 + 10.0; }
// Milliseconds back to encoding A: below 10 ms to the nearest tenth (9.96 ms is code 100), from
// 10 ms whole milliseconds truncated (12.7 ms is code 102).
int DelayAFromMs(const D& ms) {
  if (ms <= D::FromInt(10)) return Nearest(ms / Dec("0.1"));
  return (ms - D::FromInt(10) + D::FromInt(100)).Truncate();
}

// Delay encoding B (kinds 2 and 16).
constexpr int kDelayBKnee = 9616;
D DelayBExact(int raw) {
  if (raw < kDelayBKnee) return D::FromInt(raw) * Dec("0.0104");
  if (raw == kDelayBKnee) return D::FromInt(100);
  return D::FromInt(raw - kDelayBKnee) * Dec("0.021") + D::FromInt(100);
}
int DelayBFromMs(const D& ms) {
  if (ms < D::FromInt(100)) {
    // Near the knee the nearer of its two sides wins, whatever the step on either side.
    int raw = std::min(kDelayBKnee - 1, Nearest(ms / Dec("0.0104")));
    if (raw == kDelayBKnee - 1 && D::FromInt(100) - ms < ms - DelayBExact(raw)) return kDelayBKnee;
    return raw;
  }
  return kDelayBKnee + Nearest((ms - D::FromInt(100)) / Dec("0.021"));
}
const D kFeetPerMetre = Dec("3.2808");
const D kFixedMetresPerMs = Dec("0.3399999998");

// How a kind reads its text: the reading, its limits, and the conversion to raw.
struct Reading {
  D x;
  D lower, upper;
  bool rangeEndsAtLimits = false;  // out of range stores the minimum or maximum raw itself
  bool exceedsEndsAtLimits = false;
  std::function<int(const D&)> toRaw;
};

CString Text(const char* format, double v) {
  CString s = CString::Formatted(format, v);
  // A tiny negative rounding error must not show as "-0.0".
  if (s.GetLength() > 1 && s.GetAt(0) == '-' && s.Mid(1).str().find_first_not_of("0.") == std::string::npos)
    return s.Mid(1);
  return s;
}

}  // namespace

bool NumValueKinds::CommitsOnlyWhenEdited(int kind) {
  switch (kind) {
    case 0: case 1: case 2: case 16: case 17: case 18: case 19: case 26: return true;
    default: return false;
  }
}

bool NumValueKinds::Format(const NumKindSettings& s, int raw, bool chinese, CString& text) {
  double v = SpeedOfSoundF(s.temperatureCode);
  int half = s.maximum / 2;
  switch (s.kind) {
    case 0: case 19: text = Text("%0.3f", DelayA(raw)); return true;
    case 1: case 26: text = Text("%0.3f", v / 1000 * DelayA(raw)); return true;
    case 17: text = Text("%0.3f", v / 1000 * (raw * 0.021) * 100); return true;
    case 18: text = Text("%0.3f", v / 1000 * (raw * 0.021) * 3.2808); return true;
    case 2:
      text = raw == 0 ? Text("%0.4f", 0.0) : Text("%0.3f", 0.3399999998 * DelayBExact(raw).ToDouble() * 3.2808);
      return true;
    case 16:
      text = raw == 0 ? Text("%0.4f", 0.0)
                      : Text(raw < kDelayBKnee ? "%0.4f" : "%0.3f", DelayBExact(raw).ToDouble());
      return true;
    case 3: text = Text("%0.1f", (raw - half) * s.scale); return true;
    case 4: text.Format("%d", raw); return true;
    case 8:
      if (raw == s.minimum) text = "20";
      else if (raw == s.maximum) text = "20000";
      else text.Format("%d", raw);
      return true;
    case 9:
      if (raw == s.maximum) text = "20000";
      else text.Format("%d", raw);
      return true;
    case 5:
      if (raw <= 6) text = Text("%0.1f", (raw + 3) * 0.1);
      else text.Format("%d", raw - 6);
      return true;
    case 7: text = Text("%0.2f", raw * s.scale + 0.05); return true;
    case 10: text = Text("%0.1f", raw * s.scale - s.offset); return true;
    case 23:
      text = raw == 0 ? CString(OffWord(chinese)) : Text("%0.1f", raw * s.scale - s.offset);
      return true;
    case 24:
      text = raw == s.maximum ? CString(OffWord(chinese)) : Text("%0.1f", raw * s.scale - s.offset);
      return true;
    case 11:
      // The Q table has 296 entries; a raw value outside them shows the nearer end.
      text = Text("%0.3f", g_dQTable[std::clamp(raw, 0, BANDWIDTH_STEPS - 1)]);
      return true;
    case 12: {
      int c = raw - 50;
      int f = static_cast<int>(c * 1.8 + 32 + 0.5);
      text.Format("%dC(%dF)", c, f);
      return true;
    }
    case 13: case 25: case 27: text.Format("%d%%", static_cast<int>(raw * s.scale)); return true;
    case 20: text.Format("%d", static_cast<int>(raw * s.scale)); return true;
    case 14: text = Text("%.2f", raw * 0.01); return true;
    case 21: text = Text("%.1f", raw * 0.1); return true;
    case 15: text.Format("%d", std::min(raw, s.maximum)); return true;
    case 22: text.Format("%d", 2 * std::min(raw, s.maximum)); return true;
    default: return false;  // kind 6 and unknown kinds leave the text alone
  }
}

namespace {

// FALSE for kinds without a reading (6, 12, unknown) and for the off word of a kind without an
// off state, which must take nothing rather than read as a number.
bool Prepare(const NumKindSettings& s, const CString& text, Reading& r) {
  const NumOffWord::Meaning offWord =
      NumOffWord::Matches(text) ? NumOffWord::MeaningFor(s.kind) : NumOffWord::Meaning::NotRead;
  if (offWord == NumOffWord::Meaning::Nothing) return false;
  const bool off = offWord == NumOffWord::Meaning::OffValue;
  D x = ReadsWhole(s.kind) ? D::ParseWhole(text) : D::ParseNumber(text);
  D v = SpeedOfSound(s.temperatureCode);
  D scale = D::FromDouble(s.scale), offset = D::FromDouble(s.offset);
  D minimum = D::FromInt(s.minimum), maximum = D::FromInt(s.maximum);
  r.x = x;
  switch (s.kind) {
    case 0: case 19:
      r.lower = D();
      r.upper = D::FromInt(s.kind == 0 ? 30 : 60);
      r.rangeEndsAtLimits = true;
      r.toRaw = [](const D& ms) { return DelayAFromMs(ms); };
      return true;
    case 1: case 26:
      r.lower = D();
      r.upper = v / D::FromInt(1000) * D::FromInt(s.kind == 26 ? 30 : 60);
      r.toRaw = [v](const D& m) { return DelayAFromMs(D::FromInt(1000) * m / v); };
      return true;
    case 17:
      r.x = x / D::FromInt(100);
      r.lower = D();
      r.upper = v / D::FromInt(1000) * D::FromInt(8400);
      r.toRaw = [v](const D& m) { return Nearest(D::FromInt(1000) * m / v / Dec("0.021")); };
      return true;
    case 18:
      r.lower = D();
      r.upper = v / D::FromInt(1000) * D::FromInt(8400) * kFeetPerMetre;
      r.toRaw = [v](const D& ft) {
        return Nearest(D::FromInt(1000) * (ft / kFeetPerMetre) / v / Dec("0.021"));
      };
      return true;
    case 2:
      // Reads its own text back: feet at the fixed speed, through encoding B.
      r.lower = kFixedMetresPerMs * DelayBExact(s.minimum) * kFeetPerMetre;
      r.upper = kFixedMetresPerMs * DelayBExact(s.maximum) * kFeetPerMetre;
      r.toRaw = [](const D& ft) { return DelayBFromMs(ft / kFeetPerMetre / kFixedMetresPerMs); };
      return true;
    case 16:
      r.lower = D();
      r.upper = D::FromInt(8400);
      r.rangeEndsAtLimits = true;
      r.toRaw = [](const D& ms) { return DelayBFromMs(ms); };
      return true;
    case 3: {
      D half = D::FromInt(s.maximum / 2);
      r.lower = (minimum - half) * scale;
      r.upper = half * scale;
      r.toRaw = [half, scale](const D& value) { return (half + value / scale).Truncate(); };
      return true;
    }
    case 4: case 8: case 9:
      r.lower = minimum;
      r.upper = maximum;
      r.toRaw = [](const D& n) { return n.Truncate(); };
      return true;
    case 7:
      r.lower = Dec("0.05");
      r.upper = D::FromInt(3);
      // To the nearest step: a bandwidth typed between two steps takes the closer one.
      r.toRaw = [scale](const D& bw) { return Nearest((bw - Dec("0.05")) / scale); };
      return true;
    case 10: case 23: case 24: {
      if (off) r.x = s.kind == 23 ? D::FromInt(-120) : D::FromInt(20);
      r.lower = minimum * scale - offset;
      r.upper = maximum * scale - offset;
      // A gain or level goes to the nearest step; the gate and limiter thresholds are truncated.
      const bool nearest = s.kind == 10;
      r.toRaw = [scale, offset, nearest](const D& db) {
        const D steps = (db + offset) * D::FromInt(10) / (scale * D::FromInt(10));
        return nearest ? Nearest(steps) : steps.Truncate();
      };
      return true;
    }
    case 11:
      r.lower = D::FromDouble(g_dQTable[BANDWIDTH_STEPS - 1]);
      r.upper = D::FromDouble(g_dQTable[0]);
      r.toRaw = [](const D& q) { return QToBandwidthIndex(q.ToDouble()); };
      return true;
    case 13: case 20: case 25:
      r.lower = minimum * scale;
      r.upper = maximum * scale;
      r.toRaw = [scale](const D& value) { return (value / scale).Truncate(); };
      return true;
    case 27:
      r.lower = D::FromInt((minimum * scale).Truncate());
      r.upper = D::FromInt((maximum * scale).Truncate());
      r.toRaw = [scale](const D& n) {
        int whole = n.Truncate();
        if (whole > LevelGrid::kFineTop) return LevelGrid::Snap(whole);
        return (n / scale).Truncate();
      };
      return true;
    case 14:
      r.lower = minimum * Dec("0.01");
      r.upper = maximum * Dec("0.01");
      r.toRaw = [](const D& value) { return (value * D::FromInt(100)).Truncate(); };
      return true;
    case 21:
      r.lower = minimum * Dec("0.1");
      r.upper = maximum * Dec("0.1");
      r.toRaw = [](const D& value) { return (value * D::FromInt(10)).Truncate(); };
      return true;
    case 15:
      r.lower = minimum;
      r.upper = maximum;
      r.toRaw = [](const D& value) { return value.Truncate(); };
      return true;
    case 22:
      r.x = x / D::FromInt(2);
      r.lower = minimum;
      r.upper = maximum;
      r.toRaw = [](const D& value) { return value.Truncate(); };
      return true;
    default:
      return false;  // kinds 5 (own rules), 6 and 12 (never read)
  }
}

// Kind 5: tenths from 0.3 to 0.9, then whole numbers from 1; between 0.9 and 1.0 nothing changes.
bool Kind5ToRaw(const D& x, int& raw) {
  if (x >= Dec("0.3") && x <= Dec("0.9")) {
    raw = ((x - Dec("0.3")) / Dec("0.1")).Truncate();
    return true;
  }
  if (x >= D::FromInt(1) && x <= D::FromInt(106)) {
    raw = x.Truncate() + 6;
    return true;
  }
  return false;
}

NumCommit CommitKind5(const NumKindSettings& s, const CString& text, bool edited) {
  NumCommit c;
  D x = D::ParseNumber(text);
  if (x < Dec("0.3")) {
    ++c.messages;
    x = Dec("0.3");
  }
  if (x + D::FromInt(6) > D::FromInt(s.maximum)) {
    ++c.messages;
    x = D::FromInt(s.maximum - 6);
  }
  if (!edited) return c;
  c.store = Kind5ToRaw(x, c.raw);
  c.notify = true;
  return c;
}

}  // namespace

NumCommit NumValueKinds::Commit(const NumKindSettings& s, const CString& text, bool edited) {
  NumCommit c;
  if (CommitsOnlyWhenEdited(s.kind) && !edited) return c;
  if (s.kind == 5) return CommitKind5(s, text, edited);
  Reading r;
  if (!Prepare(s, text, r)) return c;
  D x = r.x;
  bool high = x > r.upper, low = x < r.lower;
  if (high) ++c.messages;
  if (low) ++c.messages;
  if (r.rangeEndsAtLimits && (high || low)) {
    c.raw = high ? s.maximum : s.minimum;
  } else {
    if (high) x = r.upper;
    if (low) x = r.lower;
    c.raw = r.toRaw(x);
  }
  // Only typing stores and notifies: a field left untouched sends nothing.
  c.store = edited;
  c.notify = edited;
  return c;
}

bool NumValueKinds::Reread(const NumKindSettings& s, const CString& text, int& raw, int& messages) {
  messages = 0;
  if (s.kind == 6 || s.kind == 8 || s.kind == 9 || s.kind == 12) return false;
  if (s.kind == 5) return Kind5ToRaw(D::ParseNumber(text), raw);
  Reading r;
  if (!Prepare(s, text, r)) return false;
  if (r.x > r.upper || r.x < r.lower) {
    if (s.kind == 11) messages = 1;
    return false;
  }
  raw = r.toRaw(r.x);
  return true;
}
