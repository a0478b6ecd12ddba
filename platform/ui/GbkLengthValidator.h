#pragma once
// Holds the user's typing in an edit to a length in bytes of the device encoding (GBK), as an
// edit's text limit does: text the program sets is never cut, and a text already over the limit
// may shrink but not grow. Such an edit holds text for the device, so it takes only characters GBK
// can hold. What is typed or pasted is cut before the first character that would not fit or has
// no GBK bytes, whole characters only, so a GBK character is never split and no character turns
// into another on its way to the device. Internal to the window layer.
#include <QString>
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
  // The bytes what this change inserted between the common head and tail may take.
  size_t InsertionRoom(const QString& input, int head, int tail) const;

  QLineEdit* m_line;
  const QValidator* m_inner;
  size_t m_limit = 0;
  QString m_textBefore;  // the text as it stood before the change being validated
  // The edit forgets that the user changed it when a cut text replaces the typed one; the next
  // text change puts that back.
  mutable bool m_bCutMadeByUser = false;
};

// The edit's byte-limit validator, made when first asked for.
GbkLengthValidator* EditLengthValidator(QLineEdit* line);
