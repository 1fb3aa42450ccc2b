#pragma once
// The service that a row of a file to import names: by its key, else by its satellite and service
// ID; or, for a row without a key that names no service, the transponder to add one to.
#include "database/formats/CsvImportRow.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmor2
{

class CsvImportMatch
{
  public:
    explicit CsvImportMatch(const CVelmor2Doc& doc);

    struct Found
    {
        int service = -1;     // the service the row names
        int transponder = -1; // else the transponder a new service goes to
        std::string problem;  // else why the row names neither
    };
    [[nodiscard]] Found Find(const CsvImportRow& row) const;

  private:
    // The transponder a row of a new service names by satellite, frequency and polarisation;
    // -1, with `why` told why not, when it names none or several.
    [[nodiscard]] int FindTransponder(const CsvImportRow& row, std::string& why) const;

    const CVelmor2Doc& doc_;
    std::map<std::string, int> byKey_;
    std::map<std::pair<std::string, std::uint16_t>, std::vector<int>> bySatelliteAndId_;
};

} // namespace velmor2
