#pragma once
// File names are bytes; the editor holds them as QString. Qt turns bytes that are not UTF-8 into
// U+FFFD, which does not turn back into them, so a file named in Latin-1 ("caf\xE9.ird") could be
// neither opened nor saved. These keep every byte: one that is not part of valid UTF-8 is held as
// the lone surrogate U+DC80 to U+DCFF, which valid UTF-8 never yields, and written back as itself.
#include <QByteArray>
#include <QString>

namespace velmor2::gui
{

[[nodiscard]] QString DecodeFileName(const QByteArray& bytes);
[[nodiscard]] QByteArray EncodeFileName(const QString& name);

// The absolute, cleaned form of a path, made from the strings alone: Qt's file engine would pass
// the name through its own lossy conversion.
[[nodiscard]] QString AbsoluteFileName(const QString& path);

} // namespace velmor2::gui
