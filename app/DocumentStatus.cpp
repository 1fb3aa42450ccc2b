/*
 * Turns the document into the status bar's texts. CountsOf takes a snapshot of plain numbers,
 * which CountsText puts into words and CapacityText sets against the document's limits, while
 * ModelText looks the model up in the model table. Without a database the snapshot is all zeros
 * and the texts are empty.
 */
#include "app/DocumentStatus.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/ModelTable.h"

#include "framework/Language.h"

#include <QCoreApplication>
#include <QLocale>

namespace velmor2::gui
{

namespace
{
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DocumentStatus)
};

// "1,204": thousands grouped with commas whatever the user's locale, so that a count reads the
// same in every language.
QString Grouped(int n)
{
    // Built once, on the first call, and shared by later ones.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(n);
}

// A list whose group is not in use counts 0: with one group in use, group 1 (radio) is never
// looked up.
int ListMembers(const CVelmor2Doc& doc, int group)
{
    return group < doc.db.GroupsInUse() ? doc.db.groups[static_cast<std::size_t>(group)].MembersInUse() : 0;
}
} // namespace

DocumentCounts CountsOf(const CVelmor2Doc& doc)
{
    if (!doc.hasDatabase)
        return {};
    // The values are matched to the fields of DocumentCounts by position, so their order must
    // follow the struct's.
    return {true,
            doc.modelId,
            doc.db.SatellitesInUse(),
            doc.db.TranspondersInUse(),
            ListMembers(doc, kTvGroup),
            ListMembers(doc, kRadioGroup),
            doc.db.ServicesInUse(),
            doc.db.GroupsInUse()};
}

// Empty as well for a model number the table does not know.
QString ModelText(const CVelmor2Doc& doc)
{
    const ModelInfo* model = doc.hasDatabase ? FindModel(doc.modelId) : nullptr;
    if (model == nullptr)
        return {};
    return QString::fromStdString(ModelIdText(doc.modelId)) +
           (model->family == Family::X05 ? Texts::tr(", x05 family") : Texts::tr(", x09 family"));
}

QString CountsText(const DocumentCounts& counts)
{
    if (!counts.hasDatabase)
        return {};
    // The counts' own words in each language's plural forms; the numbers grouped as above.
    const QString satellites =
        TranslateCount("DocumentStatus", "%1 satellite", "%1 satellites", counts.satellites)
            .arg(Grouped(counts.satellites));
    const QString transponders =
        TranslateCount("DocumentStatus", "%1 transponder", "%1 transponders", counts.transponders)
            .arg(Grouped(counts.transponders));
    // The four texts go in with one call, so a percent sign and digit inside one of them would not
    // be taken for a place to fill.
    return Texts::tr("%1, %2, %3 TV + %4 radio services")
        .arg(satellites, transponders, Grouped(counts.tv), Grouped(counts.radio));
}

QString CapacityText(const CVelmor2Doc& doc)
{
    if (!doc.hasDatabase)
        return {};
    const DocumentCounts counts = CountsOf(doc);
    const ModelLimits& limits = doc.limits;
    // For 1204 services and room for 4000 it gives "Services: 1,204 of 4,000".
    auto line = [](const QString& what, int count, int capacity)
    { return Texts::tr("%1: %2 of %3").arg(what, Grouped(count), Grouped(capacity)); };
    return QStringList{line(Texts::tr("Satellites"), counts.satellites, limits.satelliteCapacity),
                       line(Texts::tr("Transponders"), counts.transponders, limits.transponderCapacity),
                       line(Texts::tr("Services"), counts.services, limits.serviceCapacity),
                       line(Texts::tr("Groups"), counts.groups, limits.groupCapacity)}
        .join(QLatin1Char('\n'));
}

} // namespace velmor2::gui
