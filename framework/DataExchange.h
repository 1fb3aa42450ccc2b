#pragma once
// Dialog data exchange and validation as the editor's dialogs need it: each check shows the
// standard message, puts the focus on the offending field and reports failure, so the dialog
// stays open.
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmor2::gui
{

inline const QString kPositiveIntegerMessage = QStringLiteral("Please enter a positive integer.");

// "Please enter an integer between %1 and %2."
[[nodiscard]] QString RangeMessage(qlonglong low, qlonglong high);
// "Please enter no more than %1 characters."
[[nodiscard]] QString MaxCharsMessage(int count);

// Text as an unsigned decimal 32-bit number (surrounding blanks allowed); nothing otherwise.
[[nodiscard]] std::optional<std::uint32_t> ParseUnsigned(const QString& text);
// The field's text as ParseUnsigned reads it. Otherwise "Please enter a positive integer.", focus
// on the field, false.
bool ReadUnsigned(QLineEdit* field, std::uint32_t& value);
// `value` within low..high, else the range message, focus on the field, false.
bool CheckRange(QLineEdit* field, std::uint32_t value, std::uint32_t low, std::uint32_t high);
// At most `count` characters, else the length message, focus on the field, false.
bool CheckMaxChars(QLineEdit* field, int count);

// Stored name bytes from a name field; a character that cannot be stored is refused with its
// message, focus on the field, false.
bool ReadName(QLineEdit* field, std::string& bytes);

// An edit box that takes digits only, as typed, right-aligned.
void MakeDigitsOnly(QLineEdit* field);

// Shows `text` as a validation failure for `field`: the message box, then the focus and the
// whole text selected.
void FailField(QLineEdit* field, const QString& text);

} // namespace velmor2::gui
