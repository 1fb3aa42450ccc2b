/*
 * Folds duplicate services into the ones kept, in three stages. It indexes where each group lists
 * each service, then works through the merges, rewriting group slots and updating that index as it
 * goes, and finally deletes the removed services in one call. The merges, the index and the result
 * all use the numbering from before the deletion, so nothing may be deleted earlier.
 */
#include "database/edit/MergeServices.h"

#include <algorithm>

namespace velmor2
{

std::vector<MergedService> MergeServices(CVelmor2Doc& doc, std::span<const ServiceMerge> merges)
{
    auto& db = doc.db;
    const int services = db.ServicesInUse();
    const int groups = db.GroupsInUse();
    const auto inUse = [services](int v) { return v >= 0 && v < services; };

    // Per group and service: the first place that lists it, -1 for none. A group may list a
    // service twice; its first place is the one a deletion takes out.
    std::vector<std::vector<int>> place(static_cast<std::size_t>(groups));
    for (int g = 0; g < groups; ++g)
    {
        auto& first = place[static_cast<std::size_t>(g)];
        first.assign(static_cast<std::size_t>(services), -1);
        const FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        // Walking backwards writes the lowest place last: for members 5, 7, 5 service 5 gets 2
        // first and then 0.
        for (int p = group.MembersInUse() - 1; p >= 0; --p)
        {
            const int v = group.members[static_cast<std::size_t>(p)];
            if (inUse(v))
                first[static_cast<std::size_t>(v)] = p;
        }
    }

    std::vector<MergedService> out;
    std::vector<bool> removed(static_cast<std::size_t>(services), false);
    std::vector<int> deleted;
    EditCommand command(doc, TranslateLater("EditStep", "Remove Duplicates"));
    {
        EditRecord record(doc, TranslateLater("EditStep", "Remove Duplicates"));
        std::vector<int> taken;
        for (const ServiceMerge& merge : merges)
        {
            // A service that an earlier merge removed cannot be kept by a later one, so the whole
            // merge is skipped.
            if (!inUse(merge.keep) || removed[static_cast<std::size_t>(merge.keep)])
                continue;
            taken.clear();
            for (const int r : merge.remove)
            {
                if (!inUse(r) || r == merge.keep || removed[static_cast<std::size_t>(r)])
                    continue;
                removed[static_cast<std::size_t>(r)] = true;
                taken.push_back(r);
                out.push_back({merge.keep, r, {}});
            }
            // Taken only after the pushes, because growing the vector could move its elements and
            // leave the span dangling. It runs parallel to taken.
            const auto results = std::span(out).last(taken.size());
            for (int g = 0; g < groups; ++g)
            {
                auto& first = place[static_cast<std::size_t>(g)];
                if (first[static_cast<std::size_t>(merge.keep)] >= 0)
                    continue;
                // The removed service the group lists first gives its place.
                std::size_t giver = taken.size();
                // With 7 and 9 removed and a group listing 9, 2, 7, their places are 2 and 0, so
                // giver ends at 1 and slot 0 goes to the kept service.
                for (std::size_t k = 0; k < taken.size(); ++k)
                {
                    const int at = first[static_cast<std::size_t>(taken[k])];
                    if (at >= 0 &&
                        (giver == taken.size() || at < first[static_cast<std::size_t>(taken[giver])]))
                        giver = k;
                }
                if (giver == taken.size())
                    continue;
                const int at = first[static_cast<std::size_t>(taken[giver])];
                auto& slot = db.groups[static_cast<std::size_t>(g)].members[static_cast<std::size_t>(at)];
                record.Touch(slot);
                slot = static_cast<std::uint16_t>(merge.keep);
                first[static_cast<std::size_t>(merge.keep)] = at;
                results[giver].joined.push_back(g);
            }
            deleted.insert(deleted.end(), taken.begin(), taken.end());
        }
    }
    // The record's scope has closed by now, while command still spans both the slot changes and
    // this deletion.
    doc.DeleteServices(deleted);
    return out;
}

} // namespace velmor2
