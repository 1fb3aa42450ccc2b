/*
 * Carries file names between raw bytes and QString so that decoding and then encoding gives back
 * the same bytes. DecodeFileName walks the bytes and asks Utf8Sequence at each position how many
 * belong together; EncodeFileName walks the UTF-16 units the other way. AbsoluteFileName decodes
 * the working folder the same way, so its result can still be encoded without loss.
 */
#include "framework/FileName.h"

#include <QDir>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace velmor2::gui
{
namespace
{

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at` (its code point in `cp`), or 0.
int Utf8Sequence(const QByteArray& bytes, qsizetype at, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    struct Form
    {
        unsigned char mask, lead;
        int length;
        char32_t least;
    };
    // The lead patterns exclude one another. A stray continuation byte (0x80 to 0xBF) or 0xF8 and
    // above matches none and yields 0.
    static constexpr Form kForms[] = {
        {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : kForms)
    {
        if ((lead & f.mask) == f.lead)
        {
            form = &f;
            break;
        }
    }
    if (form == nullptr)
        return 0;
    const int length = form->length;
    // The bits outside the mask are payload: 0xC3 0xA9 starts as 3, then becomes (3 << 6) | 0x29 =
    // 0xE9. `cp` is written even on failure, so it counts only when the result is not 0.
    cp = lead & static_cast<unsigned char>(~form->mask);
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k)
    {
        const auto c = static_cast<unsigned char>(bytes[at + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
    if (cp < form->least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString DecodeFileName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();)
    {
        char32_t cp = 0;
        const int length = Utf8Sequence(bytes, at, cp);
        if (length == 0)
        {
            // Only one byte is consumed, so the bytes after it are judged afresh and valid text
            // behind a bad byte survives.
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        name += QString::fromUcs4(&cp, 1);
        at += length;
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
        // Both halves of a pair must be converted together, since half a pair has no UTF-8 form.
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
    while (::getcwd(folder.data(), folder.size()) == nullptr)
    {
        if (errno != ERANGE)
            return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
        folder.resize(folder.size() * 2);
    }
    return QDir::cleanPath(DecodeFileName(QByteArray(folder.data())) + QLatin1Char('/') + path);
}

} // namespace velmor2::gui
