/*
 * Converts between stored name bytes and QString by way of UTF-8, and builds the length check and
 * the input validator on that same conversion, so what is accepted while typing matches what can
 * be stored.
 */
#include "framework/NameText.h"

#include "database/model/NameCodec.h"

#include <QCoreApplication>

namespace velmor2::gui
{

QString NameBytesToText(const std::string& bytes)
{
    return QString::fromStdString(NameToUtf8(bytes));
}

QString NameFieldToText(std::span<const std::uint8_t> field)
{
    return NameBytesToText(NameBytes(field));
}

std::optional<std::string> TextToNameBytes(const QString& text, QString* bad)
{
    std::string badUtf8;
    auto bytes = Utf8ToName(text.toStdString(), &badUtf8);
    // Written only on failure; otherwise the caller's string is left untouched.
    if (!bytes && bad != nullptr)
        *bad = QString::fromStdString(badUtf8);
    return bytes;
}

int StoredNameLength(const QString& text)
{
    const auto bytes = TextToNameBytes(text);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

QString CannotStoreMessage(const QString& character)
{
    return QCoreApplication::translate("NameText",
                                       "The receiver cannot store the character \"%1\" in a name.")
        .arg(character);
}

NameValidator::NameValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State NameValidator::validate(QString& input, int& /*pos*/) const
{
    const int length = StoredNameLength(input);
    // The lower bound matters because -1, for unstorable text, would pass the upper one. With
    // maxBytes_ 3, "A°" takes 1 + 2 bytes and fits, "°°" takes 4 and is refused.
    return length >= 0 && length <= maxBytes_ ? Acceptable : Invalid;
}

} // namespace velmor2::gui
