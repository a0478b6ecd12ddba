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
  const auto [head, tail] = CommonEnds(m_textBefore, input);
  const QByteArray inserted = input.mid(head, input.size() - tail - head).toUtf8();
  const size_t kept = GbkFittingHead(std::string_view(inserted.constData(), static_cast<size_t>(inserted.size())),
                                     InsertionRoom(input, head, tail));
  if (kept == static_cast<size_t>(inserted.size())) return inner;
  if (kept == 0) return Invalid;
  const QString keptText = QString::fromUtf8(inserted.constData(), static_cast<qsizetype>(kept));
  input = input.left(head) + keptText + input.right(tail);
  position = static_cast<int>(head + keptText.size());
  m_bCutMadeByUser = true;
  return m_inner ? m_inner->validate(input, position) : Acceptable;
}

// A text over the limit (set so by the program) may keep its length: what this change removed may
// be replaced by as many bytes.
size_t GbkLengthValidator::InsertionRoom(const QString& input, int head, int tail) const {
  const size_t kept = GbkBytes(input.left(head)) + GbkBytes(input.right(tail));
  const size_t removed = GbkBytes(m_textBefore.mid(head, m_textBefore.size() - tail - head));
  return std::max(m_limit > kept ? m_limit - kept : 0, removed);
}

GbkLengthValidator* EditLengthValidator(QLineEdit* line) {
  if (auto* existing = dynamic_cast<GbkLengthValidator*>(const_cast<QValidator*>(line->validator()))) return existing;
  auto* validator = new GbkLengthValidator(line);
  line->setValidator(validator);
  return validator;
}
