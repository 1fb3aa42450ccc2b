/*
 * Reads and checks the text of dialog fields, turning it into numbers or stored name bytes. The
 * readers and checks return true when the field is acceptable; otherwise they pass a message to
 * FailField() and return false, so a caller can stop at the first failure. Output arguments are
 * written on success only.
 */
#include "framework/DataExchange.h"

#include "framework/MessageBox.h"
#include "framework/NameText.h"

#include <QCoreApplication>

namespace velmor2::gui
{

QString RangeMessage(qlonglong low, qlonglong high)
{
    return QCoreApplication::translate("DataExchange", "Please enter an integer between %1 and %2.")
        .arg(low)
        .arg(high);
}

QString MaxCharsMessage(int count)
{
    return QCoreApplication::translate("DataExchange", "Please enter no more than %1 characters.").arg(count);
}

void FailField(QLineEdit* field, const QString& text)
{
    MessageBox::Show(field->window(), text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

std::optional<std::uint32_t> ParseUnsigned(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = !trimmed.isEmpty();
    // Checked by hand because toULongLong() would also take a leading plus sign; digits of other
    // scripts are refused as well.
    for (const QChar c : trimmed)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const qulonglong parsed = ok ? trimmed.toULongLong(&ok) : 0;
    // Two limits apply: toULongLong() clears ok beyond 64 bits, and the comparison refuses what
    // exceeds 32. So 4294967295 passes and 4294967296 does not.
    if (!ok || parsed > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(parsed);
}

bool ReadUnsigned(QLineEdit* field, std::uint32_t& value)
{
    const auto parsed = ParseUnsigned(field->text());
    if (!parsed)
    {
        FailField(field, kPositiveIntegerMessage);
        return false;
    }
    value = *parsed;
    return true;
}

bool CheckRange(QLineEdit* field, std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    if (value >= low && value <= high)
        return true;
    FailField(field, RangeMessage(low, high));
    return false;
}

bool CheckMaxChars(QLineEdit* field, int count)
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (field->text().size() <= count)
        return true;
    FailField(field, MaxCharsMessage(count));
    return false;
}

bool ReadName(QLineEdit* field, std::string& bytes)
{
    QString bad;
    auto stored = TextToNameBytes(field->text(), &bad);
    if (!stored)
    {
        FailField(field, CannotStoreMessage(bad));
        return false;
    }
    bytes = std::move(*stored);
    return true;
}

void MakeDigitsOnly(QLineEdit* field)
{
    // The pattern also matches an empty text and sets no limit on length, so the value still has
    // to go through ReadUnsigned().
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    field->setValidator(new QRegularExpressionValidator(digits, field));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A number reads left to right and stands right-aligned in every language, a form read right
    // to left included.
    field->setLayoutDirection(Qt::LeftToRight);
}

} // namespace velmor2::gui
