#pragma once
// Holds the user's typing in an edit to a length in bytes of the device encoding (GBK), as an
// edit's text limit does: text the program sets is never cut, and a text already over the limit
// may shrink but not grow. Internal to the window layer.
#include <QValidator>

class QLineEdit;

class GbkLengthValidator : public QValidator {
public:
  // Wraps the edit's current validator, if any, which still has its say first.
  explicit GbkLengthValidator(QLineEdit* line);

  void SetLimit(size_t bytes) { m_limit = bytes; }
  size_t Limit() const { return m_limit; }
  State validate(QString& input, int& position) const override;

private:
  QLineEdit* m_line;
  const QValidator* m_inner;
  size_t m_limit = 0;
  size_t m_bytesBefore = 0;  // of the text as it stood before the change being validated
};

// The edit's byte-limit validator, made when first asked for.
GbkLengthValidator* EditLengthValidator(QLineEdit* line);
