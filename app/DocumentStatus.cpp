#include "app/DocumentStatus.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/ModelTable.h"

#include <QLocale>

namespace velmor2::gui
{

namespace
{
// "1,204": thousands grouped with commas whatever the user's locale, as the texts are English.
QString Grouped(int n)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(n);
}

QString Counted(int n, const char* one, const char* many)
{
    return Grouped(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

int ListMembers(const CVelmor2Doc& doc, int group)
{
    return group < doc.db.GroupsInUse() ? doc.db.groups[static_cast<std::size_t>(group)].MembersInUse() : 0;
}
} // namespace

DocumentCounts CountsOf(const CVelmor2Doc& doc)
{
    if (!doc.hasDatabase)
        return {};
    return {true,
            doc.modelId,
            doc.db.SatellitesInUse(),
            doc.db.TranspondersInUse(),
            ListMembers(doc, kTvGroup),
            ListMembers(doc, kRadioGroup),
            doc.db.ServicesInUse(),
            doc.db.GroupsInUse()};
}

QString ModelText(const CVelmor2Doc& doc)
{
    const ModelInfo* model = doc.hasDatabase ? FindModel(doc.modelId) : nullptr;
    if (model == nullptr)
        return {};
    return QString::fromStdString(ModelIdText(doc.modelId)) +
           (model->family == Family::X05 ? QStringLiteral(", x05 family") : QStringLiteral(", x09 family"));
}

QString CountsText(const DocumentCounts& counts)
{
    if (!counts.hasDatabase)
        return {};
    return QStringLiteral("%1, %2, %3 TV + %4 radio services")
        .arg(Counted(counts.satellites, "satellite", "satellites"),
             Counted(counts.transponders, "transponder", "transponders"), Grouped(counts.tv),
             Grouped(counts.radio));
}

QString CapacityText(const CVelmor2Doc& doc)
{
    if (!doc.hasDatabase)
        return {};
    const DocumentCounts counts = CountsOf(doc);
    const ModelLimits& limits = doc.limits;
    auto line = [](const char* what, int count, int capacity) {
        return QStringLiteral("%1: %2 of %3")
            .arg(QString::fromLatin1(what), Grouped(count), Grouped(capacity));
    };
    return QStringList{line("Satellites", counts.satellites, limits.satelliteCapacity),
                       line("Transponders", counts.transponders, limits.transponderCapacity),
                       line("Services", counts.services, limits.serviceCapacity),
                       line("Groups", counts.groups, limits.groupCapacity)}
        .join(QLatin1Char('\n'));
}

} // namespace velmor2::gui
