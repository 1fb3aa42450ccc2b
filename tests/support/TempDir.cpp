/*
 * Creates a folder through mkdtemp, which fills in the pattern's X's in place, and deletes the
 * tree on destruction, ignoring errors so nothing throws.
 */
#include "tests/support/TempDir.h"

#include <stdexcept>
#include <stdlib.h>

namespace velmor2::test
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor2-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace velmor2::test
