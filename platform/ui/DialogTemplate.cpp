/*
 * Reads the text form of a dialog template, line by line, into a DialogTemplate. Each line is
 * split into words, and its first word picks the kind of line; the rest fill in the dialog's id,
 * rectangle, caption, styles and font, or append a control. Style words are looked up in a fixed
 * name table or read as numbers, then ORed into the style or extended style they belong to, or
 * cleared from it with NOT. ITEMS lines look up a control already appended, so they must come
 * after that control's CONTROL line. The result is built in a local copy and handed over only when
 * the whole text parses.
 */
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/ui/Resources.h"

namespace {

// One style name's bits and the word they belong in: extended ones go to exStyle, the rest to
// style.
struct StyleBit {
  DWORD value;
  bool extended;
};

// Built once, on first use. Lookups are by exact, case-sensitive name, so a lower-case or misspelt
// name falls through to the number test in ApplyStyles and fails there.
const std::map<std::string, StyleBit>& StyleNames() {
  static const std::map<std::string, StyleBit> names = {
      {"WS_OVERLAPPED", {WS_OVERLAPPED, false}}, {"WS_TABSTOP", {WS_TABSTOP, false}},
      {"WS_GROUP", {WS_GROUP, false}}, {"WS_BORDER", {WS_BORDER, false}}, {"WS_CAPTION", {WS_CAPTION, false}},
      {"WS_VSCROLL", {WS_VSCROLL, false}}, {"WS_HSCROLL", {WS_HSCROLL, false}}, {"WS_SYSMENU", {WS_SYSMENU, false}},
      {"WS_DISABLED", {WS_DISABLED, false}}, {"WS_VISIBLE", {WS_VISIBLE, false}}, {"WS_CHILD", {WS_CHILD, false}},
      {"WS_POPUP", {WS_POPUP, false}},
      {"WS_EX_DLGMODALFRAME", {WS_EX_DLGMODALFRAME, true}}, {"WS_EX_CLIENTEDGE", {WS_EX_CLIENTEDGE, true}},
      {"WS_EX_STATICEDGE", {WS_EX_STATICEDGE, true}}, {"WS_EX_LAYERED", {WS_EX_LAYERED, true}},
      {"DS_SETFONT", {DS_SETFONT, false}}, {"DS_MODALFRAME", {DS_MODALFRAME, false}}, {"DS_CENTER", {DS_CENTER, false}},
      {"DS_CONTROL", {DS_CONTROL, false}},
      {"ES_LEFT", {ES_LEFT, false}}, {"ES_CENTER", {ES_CENTER, false}}, {"ES_RIGHT", {ES_RIGHT, false}},
      {"ES_MULTILINE", {ES_MULTILINE, false}}, {"ES_PASSWORD", {ES_PASSWORD, false}},
      {"ES_AUTOHSCROLL", {ES_AUTOHSCROLL, false}}, {"ES_READONLY", {ES_READONLY, false}}, {"ES_NUMBER", {ES_NUMBER, false}},
      {"BS_PUSHBUTTON", {BS_PUSHBUTTON, false}}, {"BS_DEFPUSHBUTTON", {BS_DEFPUSHBUTTON, false}},
      {"BS_CHECKBOX", {BS_CHECKBOX, false}}, {"BS_AUTOCHECKBOX", {BS_AUTOCHECKBOX, false}},
      {"BS_RADIOBUTTON", {BS_RADIOBUTTON, false}}, {"BS_GROUPBOX", {BS_GROUPBOX, false}},
      {"BS_AUTORADIOBUTTON", {BS_AUTORADIOBUTTON, false}}, {"BS_OWNERDRAW", {BS_OWNERDRAW, false}},
      {"BS_LEFT", {BS_LEFT, false}}, {"BS_RIGHT", {BS_RIGHT, false}}, {"BS_CENTER", {BS_CENTER, false}},
      {"BS_FLAT", {BS_FLAT, false}}, {"BS_LEFTTEXT", {BS_LEFTTEXT, false}},
      {"BS_RIGHTBUTTON", {BS_RIGHTBUTTON, false}},
      {"SS_LEFT", {SS_LEFT, false}}, {"SS_CENTER", {SS_CENTER, false}}, {"SS_RIGHT", {SS_RIGHT, false}},
      {"SS_BITMAP", {SS_BITMAP, false}}, {"SS_NOPREFIX", {SS_NOPREFIX, false}}, {"SS_NOTIFY", {SS_NOTIFY, false}},
      {"SS_CENTERIMAGE", {SS_CENTERIMAGE, false}}, {"SS_ENDELLIPSIS", {SS_ENDELLIPSIS, false}},
      {"SS_PATHELLIPSIS", {SS_PATHELLIPSIS, false}}, {"SS_ICON", {SS_ICON, false}},
      {"UDS_ALIGNRIGHT", {UDS_ALIGNRIGHT, false}}, {"UDS_ALIGNLEFT", {UDS_ALIGNLEFT, false}},
      {"UDS_ARROWKEYS", {UDS_ARROWKEYS, false}}, {"UDS_HORZ", {UDS_HORZ, false}},
      {"UDS_NOTHOUSANDS", {UDS_NOTHOUSANDS, false}},
      {"PBS_SMOOTH", {PBS_SMOOTH, false}}, {"PBS_VERTICAL", {PBS_VERTICAL, false}},
      {"CBS_SIMPLE", {CBS_SIMPLE, false}}, {"CBS_DROPDOWN", {CBS_DROPDOWN, false}},
      {"CBS_DROPDOWNLIST", {CBS_DROPDOWNLIST, false}}, {"CBS_SORT", {CBS_SORT, false}},
      {"LVS_REPORT", {LVS_REPORT, false}}, {"LVS_SINGLESEL", {LVS_SINGLESEL, false}},
      {"LVS_SHOWSELALWAYS", {LVS_SHOWSELALWAYS, false}},
  };
  return names;
}

// Short class names of the template mapped to the window class created for them. A name not
// listed, such as EDIT or a custom class, is used unchanged, and matching is case-sensitive.
const std::map<std::string, std::string>& ClassAliases() {
  static const std::map<std::string, std::string> aliases = {
      {"UPDOWN", "msctls_updown32"}, {"PROGRESS", "msctls_progress32"}, {"LISTVIEW", "SysListView32"},
      {"IPADDRESS", "SysIPAddress32"},
  };
  return aliases;
}

// Splits a line into words; a quoted string is one word (\" and \\ escape).
bool Tokenize(std::string_view line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Commas count as spaces, so "10, 10, 40, 12" reads the same as "10 10 40 12".
    if (c == ' ' || c == '\t' || c == '\r' || c == ',') { ++i; continue; }
    // # starts a comment only where a word would start; inside an unquoted word it is kept as part
    // of the word.
    if (c == '#') break;
    if (c == '|') { words.emplace_back("|"); ++i; continue; }
    std::string word;
    // A quoted word keeps its opening quote as a marker, so IsQuoted can tell text from keywords
    // and an empty "" still yields a one-character word; callers strip the marker with substr(1).
    // A backslash takes the next character as it is, so a backslash before n gives n; a backslash
    // at the very end of the line stays a backslash.
    if (c == '"') {
      word = "\"";
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '\\' && i < line.size()) { word += line[i++]; continue; }
        if (d == '"') { closed = true; break; }
        word += d;
      }
      // An unclosed quote fails the whole template rather than taking the rest of the line as
      // text.
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '|' && line[i] != ',' && line[i] != '\r')
        word += line[i++];
    }
    words.push_back(word);
  }
  return true;
}

bool ToInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  // Base 0 takes decimal, 0x hex and leading-zero octal: "0x40" gives 64 and "010" gives 8. Any
  // trailing character, as in "12px", fails.
  long v = std::strtol(word.c_str(), &end, 0);
  if (*end != '\0') return false;
  value = static_cast<int>(v);
  return true;
}

bool IsQuoted(const std::string& word) { return !word.empty() && word[0] == '"'; }

// Applies "A | B | NOT C | 0x40" from words[first] on.
bool ApplyStyles(const std::vector<std::string>& words, size_t first, DWORD& style, DWORD& exStyle, std::string& bad) {
  // NOT clears only the term right after it, because negate is reset after each term; a NOT at the
  // end of the line does nothing.
  bool negate = false;
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "|") continue;
    if (w == "NOT") { negate = true; continue; }
    DWORD value = 0;
    bool extended = false;
    int number = 0;
    auto it = StyleNames().find(w);
    if (it != StyleNames().end()) {
      value = it->second.value;
      extended = it->second.extended;
    } else if (ToInt(w, number)) {
      value = static_cast<DWORD>(number);
    } else {
      bad = w;
      return false;
    }
    // Only table names carry the extended flag, so a plain number always goes to style. Separators
    // are skipped, so terms without a | between them are combined too. Example: WS_CHILD |
    // WS_VISIBLE followed by NOT WS_VISIBLE leaves WS_CHILD.
    DWORD& target = extended ? exStyle : style;
    target = negate ? (target & ~value) : (target | value);
    negate = false;
  }
  return true;
}

bool ReadRect(const std::vector<std::string>& words, size_t first, CRect& rect) {
  int v[4];
  if (words.size() < first + 4) return false;
  for (int k = 0; k < 4; ++k)
    if (!ToInt(words[first + static_cast<size_t>(k)], v[k])) return false;
  // The template gives x, y, width and height, while CRect takes right and bottom, so 10 10 40 12
  // becomes (10, 10, 50, 22).
  rect = CRect(v[0], v[1], v[0] + v[2], v[1] + v[3]);
  return true;
}

// ITEMS <id> "text" ...: entries for the control of that id, already declared.
bool AddInitialItems(const std::vector<std::string>& words, DialogTemplate& t) {
  int id = 0;
  if (words.size() < 2 || !ToInt(words[1], id)) return false;
  // With duplicate ids, the first control declared gets the entries.
  auto item = std::find_if(t.items.begin(), t.items.end(), [id](const DialogItemTemplate& i) { return i.id == id; });
  if (item == t.items.end()) return false;
  // A line with only the id adds nothing and passes. Repeated ITEMS lines for one id append in
  // order.
  for (size_t k = 2; k < words.size(); ++k) {
    if (!IsQuoted(words[k])) return false;
    item->initialItems.emplace_back(words[k].substr(1));
  }
  return true;
}

}  // namespace

BOOL ParseDialogTemplate(std::string_view text, DialogTemplate& result, CString& error) {
  DialogTemplate t;
  bool haveDialog = false;
  int lineNumber = 0;
  size_t start = 0;
  // Every error from the loop names the 1-based line being read.
  auto fail = [&](const std::string& why) {
    error.Format("dialog template line %d: %s", lineNumber, why.c_str());
    return FALSE;
  };
  // The <= makes sure a last line without a newline is read. Text ending in a newline yields one
  // more, empty, line, and empty text yields one empty line followed by the missing-DIALOG error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::vector<std::string> w;
    if (!Tokenize(line, w)) return fail("unterminated text");
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "DIALOG") {
      int id = 0;
      // Needs at least seven words: keyword, id, four rectangle numbers and the caption; words
      // after the caption are ignored. A later DIALOG line overwrites an earlier one.
      if (w.size() < 7 || !ToInt(w[1], id) || !ReadRect(w, 2, t.rect) || !IsQuoted(w[6])) return fail("bad DIALOG line");
      t.id = static_cast<UINT>(id);
      t.caption = w[6].substr(1);
      haveDialog = true;
    } else if (key == "STYLE") {
      std::string bad;
      // STYLE lines add to what earlier ones set, since t.style starts at 0 and is never reset
      // between lines.
      if (!ApplyStyles(w, 1, t.style, t.exStyle, bad)) return fail("unknown style " + bad);
    } else if (key == "FONT") {
      if (w.size() < 3 || !ToInt(w[1], t.fontPoints) || !IsQuoted(w[2])) return fail("bad FONT line");
      t.fontFace = w[2].substr(1);
    } else if (key == "CONTROL") {
      DialogItemTemplate item;
      if (w.size() < 8 || !ToInt(w[2], item.id) || !ReadRect(w, 3, item.rect) || !IsQuoted(w[7]))
        return fail("bad CONTROL line");
      auto alias = ClassAliases().find(w[1]);
      item.className = alias != ClassAliases().end() ? alias->second : w[1];
      item.text = w[7].substr(1);
      // Every control starts as a visible child; its style words then add to these or, with NOT,
      // remove them.
      item.style = WS_CHILD | WS_VISIBLE;
      std::string bad;
      if (!ApplyStyles(w, 8, item.style, item.exStyle, bad)) return fail("unknown style " + bad);
      // Controls keep the order of their lines.
      t.items.push_back(item);
    } else if (key == "SKIN") {
      continue;  // drawn into the window's background at build time; nothing to create
    } else if (key == "ITEMS") {
      if (!AddInitialItems(w, t)) return fail("bad ITEMS line");
    } else if (key == "END") {
      // Lines after END are not read, so even invalid ones there cause no error.
      break;
    } else {
      return fail("unknown keyword " + key);
    }
  }
  if (!haveDialog) {
    error = "dialog template without a DIALOG line";
    return FALSE;
  }
  // result is written only here, so on failure the caller's template keeps what it held before.
  result = t;
  return TRUE;
}

BOOL LoadDialogTemplate(UINT id, DialogTemplate& result, CString& error) {
  std::string_view text = FindResourceData(ResourceType::Dialog, id);
  // Empty resource data is taken as no template at all.
  if (text.empty()) {
    error.Format("no dialog template %u", id);
    return FALSE;
  }
  return ParseDialogTemplate(text, result, error);
}
