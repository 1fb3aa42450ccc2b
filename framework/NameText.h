#pragma once
// Receiver names in the editor's widgets. The receiver stores bytes: the pair 0xA1 0xC6 shows as
// "°", printable ASCII as itself and any other byte as its Latin-1 character; typed text is
// stored back the same way.
#include <QString>
#include <QValidator>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmor2::gui
{

// A name field's bytes (up to its first zero) as text.
[[nodiscard]] QString NameFieldToText(std::span<const std::uint8_t> field);
[[nodiscard]] QString NameBytesToText(const std::string& bytes);

// Text as stored name bytes; nullopt when a character cannot be stored (given through `bad`).
[[nodiscard]] std::optional<std::string> TextToNameBytes(const QString& text, QString* bad = nullptr);

// Bytes the text takes when stored ("°" counts two); -1 when it cannot be stored.
[[nodiscard]] int StoredNameLength(const QString& text);

// The message for a character the receiver cannot store.
[[nodiscard]] QString CannotStoreMessage(const QString& character);

// Accepts only text that can be stored and fits `maxBytes` stored bytes, so a name is never cut
// silently: typing past the field or an unstorable character is refused as it is typed.
class NameValidator final : public QValidator
{
    Q_OBJECT
  public:
    NameValidator(int maxBytes, QObject* parent);
    State validate(QString& input, int& pos) const override;
    [[nodiscard]] int MaxBytes() const { return maxBytes_; }

  private:
    int maxBytes_;
};

} // namespace velmor2::gui
