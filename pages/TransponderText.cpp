/*
 * Finds one satellite's transponders and words a transponder for display. Satellite and
 * polarisation both come out of the packed flags field through GetBits; TransponderText is
 * translated as a whole, while FrequencyText keeps fixed letters.
 */
#include "pages/TransponderText.h"

#include "framework/Language.h"

#include <QCoreApplication>

namespace velmor2::gui
{

std::vector<int> TranspondersOf(const ChannelDatabase& db, int satellite)
{
    std::vector<int> out;
    const int count = db.TranspondersInUse();
    for (int t = 0; t < count; ++t)
    {
        if (static_cast<int>(GetBits(db.transponders[static_cast<std::size_t>(t)].flags,
                                     TpFlags::satelliteIndex)) == satellite)
            out.push_back(t);
    }
    return out;
}

QString TransponderText(const TransponderEntry& tp)
{
    // The words are only marked here and translated at each call, so the static table doesn't hold
    // on to one language.
    static const char* const kPolarisations[] = {
        QT_TRANSLATE_NOOP("TransponderText", "Ver"), QT_TRANSLATE_NOOP("TransponderText", "Hor"),
        QT_TRANSLATE_NOOP("TransponderText", "Auto"), QT_TRANSLATE_NOOP("TransponderText", "Auto")};
    // Masked with 3 below, so the index can't leave the four-entry table.
    const auto polarisation = GetBits(tp.flags, TpFlags::polarisation);
    return QCoreApplication::translate("TransponderText", "Freq : %1 Mhz, Sym : %2, Polor : %3")
        .arg(tp.frequency)
        .arg(tp.symbolRate)
        .arg(QCoreApplication::translate("TransponderText", kPolarisations[polarisation & 3u]));
}

QString FrequencyText(const TransponderEntry& tp)
{
    static const char* const kLetters[] = {"V", "H", "Auto", "Auto"};
    return ReadsLeftToRight(
        QStringLiteral("%1 %2")
            .arg(tp.frequency)
            .arg(QString::fromLatin1(kLetters[GetBits(tp.flags, TpFlags::polarisation) & 3u])));
}

} // namespace velmor2::gui
