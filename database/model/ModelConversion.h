#pragma once
// A database moved to another receiver model through the generic database, as loading and saving
// move it between a model and the database: written into a layout of the target model and read
// back, so that the document holds what the target's image holds.
#include "database/model/CVelmor2Doc.h"

#include <string>
#include <vector>

namespace velmor2
{

struct ConversionPlan
{
    std::uint32_t target = 0;
    // Counts above the target's capacities: the conversion cannot be made.
    std::vector<std::string> refusals;
    // What the target does not keep as it is: names cut to its field, fields it does not carry.
    std::vector<std::string> changes;

    [[nodiscard]] bool Possible() const { return refusals.empty(); }
};

// What converting the loaded database of `doc` to model `target` refuses and changes; `doc` is
// not touched.
[[nodiscard]] ConversionPlan PlanConversion(const CVelmor2Doc& doc, std::uint32_t target);

// A value of the database that a model does not carry: saved into the model's image and read back,
// the field holds another value.
struct NotCarried
{
    std::string path;  // as the JSON form names it: "services[3].audioPids[2]"
    std::string value; // what the database holds there: "77", hex digits for bytes
    std::string saved; // what the model's image gives back
};

// Every value of `db` that model `target` does not carry, table by table; satellite names longer
// than the target's field are not among them (converting cuts them, building refuses them).
[[nodiscard]] std::vector<NotCarried> FieldsNotCarried(const ChannelDatabase& db, std::uint32_t target);

// Converts the loaded database of `doc` to model `target`, whose plan is possible: satellite names
// longer than the target's field are cut (never through a degree sign), the database is written
// into a fresh layout of the target and read back, and the document takes the target's model, a
// new image header and no bytes past the image. Counts and the tables' order stay.
void ConvertDocument(CVelmor2Doc& doc, std::uint32_t target);

} // namespace velmor2
