#pragma once
// Small databases for the edit tests, filled field by field in the document's tables.
#include "database/edit/EditOpTable.h"
#include "database/model/CVelmor2Doc.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace velmor2::test
{

// An empty database of the given model: limits, model and every count set.
std::unique_ptr<CVelmor2Doc> MakeDoc(std::uint32_t modelId = 0x00300005);

// Sets the count of each table.
void SetCounts(CVelmor2Doc& doc, int satellites, int transponders, int services, int groups);

// Record builders: a satellite with a one-letter name, a transponder of a satellite, a service of
// a transponder, a group with members.
void PutSatellite(CVelmor2Doc& doc, int index, const std::string& name);
void PutTransponder(CVelmor2Doc& doc, int index, int satellite, std::uint16_t frequency);
void PutService(CVelmor2Doc& doc, int index, int transponder, const std::string& name);
void PutGroup(CVelmor2Doc& doc, int index, const std::string& name, std::initializer_list<int> members);
void PutGroup(CVelmor2Doc& doc, int index, const std::string& name, const std::vector<int>& members);

// Reads back references and names.
int SatelliteOf(const CVelmor2Doc& doc, int transponder);
int TransponderOf(const CVelmor2Doc& doc, int service);
std::string ServiceName(const CVelmor2Doc& doc, int service);
std::string SatelliteName(const CVelmor2Doc& doc, int satellite);
std::string GroupName(const CVelmor2Doc& doc, int group);
std::vector<int> Members(const CVelmor2Doc& doc, int group);
std::vector<std::string> ServiceNames(const CVelmor2Doc& doc);
// The names of a group's members, "?" for a member that names no service.
std::vector<std::string> MemberNames(const CVelmor2Doc& doc, int group);

// Copies the database, counts, model and limits of `from` into `to`, whose history starts anew.
void CopyDoc(const CVelmor2Doc& from, CVelmor2Doc& to);

// Empty string when the two documents hold the same database: counts, settings (current
// positions included), every entry in use and every group record whole; else the first
// difference.
std::string Difference(const CVelmor2Doc& a, const CVelmor2Doc& b);

// No count exceeds the model, and every reference and member names an entry in use; the first
// violation, or an empty string.
std::string InvariantViolation(const CVelmor2Doc& doc);

// Test names for parameterised cases, from their `what` descriptions.
struct CaseNamer
{
    template <typename Info> std::string operator()(const Info& info) const
    {
        std::string name = info.param.what;
        for (auto& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    }
};
inline constexpr CaseNamer CaseName{};

struct RandomShape
{
    int maxSatellites = 6;
    int maxTransponders = 30;
    int maxServices = 60;
    int maxMembers = 40;
    double dangling = 0.05;  // share of references that name no entry
    double duplicates = 0.1; // share of members that repeat an earlier member
};

// Few services, half of the members repeating an earlier one, a fifth of the references dangling.
inline RandomShape RepeatedMembersShape()
{
    RandomShape shape;
    shape.maxServices = 20;
    shape.maxMembers = 60;
    shape.duplicates = 0.5;
    shape.dangling = 0.2;
    return shape;
}

// Services scattered over many transponders, so that a cascade deletes them out of index order.
inline RandomShape OutOfOrderCascadeShape()
{
    RandomShape shape;
    shape.maxSatellites = 4;
    shape.maxTransponders = 300;
    shape.maxServices = 900;
    shape.maxMembers = 600;
    shape.duplicates = 0.02;
    return shape;
}

// A random database: model, counts, references and members as loaded, with the given share of
// dangling references and repeated members.
std::unique_ptr<CVelmor2Doc> RandomDoc(std::mt19937& rng, const RandomShape& shape);

// Where random operation arguments come from: a seeded generator in the tests, the input bytes
// in the fuzzer.
class ArgChooser
{
  public:
    virtual ~ArgChooser() = default;
    // An index of a table of `count` entries, mostly in use, now and then just outside.
    virtual int Index(int count) = 0;
    virtual long long Number(long long lo, long long hi) = 0;
    virtual bool Flag() = 0;
    // Stored name bytes, sometimes longer than any name field.
    virtual std::string Name() = 0;
};

// Values for every argument of `op`, aimed at the tables of `doc`; an optional argument is left
// out now and then.
ArgValues ChooseArgs(const EditOp& op, const CVelmor2Doc& doc, ArgChooser& choose);

// "UpdateService index=3 name=.. videoPid=101": an operation for a failure message.
std::string Describe(const EditOp& op, const ArgValues& values);

// An ArgChooser over a seeded generator.
class RandomChooser final : public ArgChooser
{
  public:
    explicit RandomChooser(std::mt19937& rng) : rng_(rng) {}
    int Index(int count) override;
    long long Number(long long lo, long long hi) override;
    bool Flag() override;
    std::string Name() override;

  private:
    std::mt19937& rng_;
};

} // namespace velmor2::test
