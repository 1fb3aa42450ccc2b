#pragma once
// Databases for the comparison tests, written as short tables of satellites, transponders and
// services, and random pairs of a database and a rescan of it.
#include "database/compare/DatabaseDiff.h"
#include "database/model/CVelmor2Doc.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace velmor2::test
{

struct TpSpec
{
    int satellite;
    int frequency;
    int polarisation = 1;
    int symbolRate = 27500;
};

struct ServiceSpec
{
    int transponder;
    std::string name; // UTF-8
    int serviceId;
    int type = 1;
};

struct DbSpec
{
    std::vector<std::string> satellites{}; // UTF-8 names
    std::vector<TpSpec> transponders{};
    std::vector<ServiceSpec> services{};
    // Groups from group 0 on (TV, radio, every service, favourites), by service index.
    std::vector<std::pair<std::string, std::vector<int>>> groups{};
};

// The demo database and its rescan, as tools/demo builds them.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> Demo();
[[nodiscard]] std::unique_ptr<CVelmor2Doc> DemoRescan();

// A model 0x00300005 document holding `spec`, ready to be saved.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> BuildDoc(const DbSpec& spec);

// Services by name: the index of the first service named `name`, -1 when none.
[[nodiscard]] int ServiceNamed(const CVelmor2Doc& doc, const std::string& utf8);
// The UTF-8 names of a group's members.
[[nodiscard]] std::vector<std::string> MemberTexts(const CVelmor2Doc& doc, int group);

// A random database of realistic shape: satellites named with their positions, a few
// transponders each, services with repeated names and service IDs, TV and radio lists, and
// favourite groups.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> RandomDatabase(std::mt19937& rng);
// The same database as a rescan may find it: satellites renamed, frequencies moved, services
// renamed, moved, removed and added, the service table in another order, lists reordered,
// favourite groups renamed, removed and added.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> RandomRescan(const CVelmor2Doc& doc, std::mt19937& rng);

// One line per entry of a diff, sorted, in a form that reads the same for the diff of A against
// B and, with `mirrored`, for the diff of B against A (sides, values and places swapped). The
// names of changed and moved records are left out: they are A's.
[[nodiscard]] std::vector<std::string> CanonicalLines(const DatabaseDiff& diff, bool mirrored);

} // namespace velmor2::test
