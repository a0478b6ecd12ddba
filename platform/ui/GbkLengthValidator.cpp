#include "platform/ui/GbkLengthValidator.h"

#include <QLineEdit>

#include "platform/core/Gbk.h"

namespace {

size_t GbkBytes(const QString& text) { return Utf8ToGbk(CString(text.toUtf8().toStdString())).size(); }

}  // namespace

GbkLengthValidator::GbkLengthValidator(QLineEdit* line)
    : QValidator(line), m_line(line), m_inner(line->validator()), m_bytesBefore(GbkBytes(line->text())) {
  connect(line, &QLineEdit::textChanged, this, [this](const QString& text) { m_bytesBefore = GbkBytes(text); });
}

QValidator::State GbkLengthValidator::validate(QString& input, int& position) const {
  State inner = m_inner ? m_inner->validate(input, position) : Acceptable;
  if (inner == Invalid) return Invalid;
  // An unmodified edit holds the program's own text (or the user undid back to it).
  if (!m_line->isModified() || m_limit == 0) return inner;
  size_t bytes = GbkBytes(input);
  return bytes <= m_limit || bytes <= m_bytesBefore ? inner : Invalid;
}

GbkLengthValidator* EditLengthValidator(QLineEdit* line) {
  if (auto* existing = dynamic_cast<GbkLengthValidator*>(const_cast<QValidator*>(line->validator()))) return existing;
  auto* validator = new GbkLengthValidator(line);
  line->setValidator(validator);
  return validator;
}
