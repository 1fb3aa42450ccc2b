/*
 * Carries file names between bytes and QString without loss, one character or stray byte at a
 * time, and makes paths absolute from strings in that same form.
 */
#include "framework/FileName.h"

#include "database/model/Utf8.h"

#include <QDir>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace velmor2::gui
{
namespace
{

constexpr char16_t kEscapeBase = 0xDC00;

} // namespace

QString DecodeFileName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t at = 0; at < text.size();)
    {
        const Utf8Char c = DecodeUtf8(text, at);
        if (c.length == 0)
        {
            // Byte 0xE9 becomes U+DCE9. Without the unsigned cast a signed char would count as
            // negative and land below the base.
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(text[at])));
            ++at;
            continue;
        }
        name += QString::fromUcs4(&c.code, 1);
        at += c.length;
    }
    return name;
}

QByteArray EncodeFileName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at)
    {
        const char16_t unit = name[at].unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF)
        {
            bytes += static_cast<char>(unit - kEscapeBase);
            continue;
        }
        // A true pair is taken whole, because its low half can look like an escaped byte: U+1F480
        // is D83D DC80, and DC80 alone would be written as byte 0x80.
        const bool pair =
            QChar::isHighSurrogate(unit) && at + 1 < name.size() && name[at + 1].isLowSurrogate();
        bytes += name.mid(at, pair ? 2 : 1).toUtf8();
        at += pair ? 1 : 0;
    }
    return bytes;
}

QString AbsoluteFileName(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    std::vector<char> folder(4096);
    // ERANGE means the folder's path did not fit, so the buffer doubles and the call is repeated;
    // another error falls back to Qt's idea of the current folder.
    while (::getcwd(folder.data(), folder.size()) == nullptr)
    {
        if (errno != ERANGE)
            return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
        folder.resize(folder.size() * 2);
    }
    return QDir::cleanPath(DecodeFileName(QByteArray(folder.data())) + QLatin1Char('/') + path);
}

} // namespace velmor2::gui
