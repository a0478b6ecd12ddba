#include "platform/ui/GbkLengthValidator.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "platform/core/Gbk.h"

namespace {

size_t GbkBytes(const QString& text) { return Utf8ToGbk(CString(text.toUtf8().toStdString())).size(); }

// Where `after` differs from `before`: the length of their common head and of their common tail,
// which do not overlap.
std::pair<int, int> CommonEnds(const QString& before, const QString& after) {
  const int shorter = static_cast<int>(std::min(before.size(), after.size()));
  int head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  int tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  return {head, tail};
}

}  // namespace

GbkLengthValidator::GbkLengthValidator(QLineEdit* line)
    : QValidator(line), m_line(line), m_inner(line->validator()), m_textBefore(line->text()) {
  connect(line, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_textBefore = text;
    if (m_bCutMadeByUser) m_line->setModified(true);
    m_bCutMadeByUser = false;
  });
}

QValidator::State GbkLengthValidator::validate(QString& input, int& position) const {
  State inner = m_inner ? m_inner->validate(input, position) : Acceptable;
  if (inner == Invalid) return Invalid;
  // An unmodified edit holds the program's own text (or the user undid back to it).
  if (!m_line->isModified() || m_limit == 0) return inner;
  const size_t room = std::max(m_limit, GbkBytes(m_textBefore));
  if (GbkBytes(input) <= room) return inner;
  if (!CutInsertion(input, position, room)) return Invalid;
  m_bCutMadeByUser = true;
  return m_inner ? m_inner->validate(input, position) : Acceptable;
}

bool GbkLengthValidator::CutInsertion(QString& input, int& position, size_t room) const {
  const auto [head, tail] = CommonEnds(m_textBefore, input);
  int end = static_cast<int>(input.size()) - tail;
  while (end > head && GbkBytes(input) > room) {
    // A character beyond the basic plane is two units: both go.
    const int width = end - 2 >= head && input[end - 1].isLowSurrogate() && input[end - 2].isHighSurrogate() ? 2 : 1;
    input.remove(end - width, width);
    end -= width;
  }
  position = end;
  return end > head && GbkBytes(input) <= room;
}

GbkLengthValidator* EditLengthValidator(QLineEdit* line) {
  if (auto* existing = dynamic_cast<GbkLengthValidator*>(const_cast<QValidator*>(line->validator()))) return existing;
  auto* validator = new GbkLengthValidator(line);
  line->setValidator(validator);
  return validator;
}
