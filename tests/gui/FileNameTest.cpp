// File names as bytes: every name comes back as the bytes it was, valid UTF-8 reads as itself.
#include "framework/FileName.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

TEST(FileName, EveryByteStringComesBackAsItWas)
{
    const QByteArray names[] = {
        "plain.ird",
        "caf\xC3\xA9.ird",      // UTF-8
        "\xF0\x9F\x93\xBA.ird", // UTF-8 beyond 16 bits
        "caf\xE9.ird",          // Latin-1
        "\xFF\xFE\x80",         // never UTF-8
        "\xC0\xAF",             // an overlong "/"
        "\xED\xA0\x80",         // a surrogate written as UTF-8
        "\xF4\x90\x80\x80",     // past U+10FFFF
        "\xE2\x82",             // a sequence cut short
        "\xE2\x82"
        "a", // ... with more behind it
    };
    for (const QByteArray& name : names)
    {
        const QString decoded = gui::DecodeFileName(name);
        EXPECT_EQ(gui::EncodeFileName(decoded), name) << name.toHex().toStdString();
        if (QString::fromUtf8(name).toUtf8() == name)
            EXPECT_EQ(decoded, QString::fromUtf8(name)) << name.toHex().toStdString();
        else
            EXPECT_NE(decoded, QString::fromUtf8(name)) << "distinct from the lossy form";
    }
    EXPECT_EQ(gui::DecodeFileName("caf\xE9.ird").size(), 8) << "one character per undecodable byte";
}

TEST(FileName, AbsoluteKeepsTheBytes)
{
    const QString name = gui::DecodeFileName("sub/../caf\xE9.ird");
    EXPECT_EQ(gui::EncodeFileName(gui::AbsoluteFileName(name)),
              gui::EncodeFileName(QDir::currentPath()) + "/caf\xE9.ird");
    EXPECT_EQ(gui::EncodeFileName(gui::AbsoluteFileName(gui::DecodeFileName("/a/./b\xFF"))),
              QByteArray("/a/b\xFF"));
}

} // namespace
} // namespace velmor2::test
