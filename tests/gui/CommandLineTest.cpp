// velmor2 --help and --version: answered without a display, before Qt starts.
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

namespace velmor2::test
{
namespace
{

// Sets or clears an environment variable for the scope, then puts it back.
class ScopedEnv
{
  public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(EditorCommandLine, HelpAndVersionNeedNoDisplay)
{
    // Qt on X11 with no display would abort: these must answer before it starts.
    const ScopedEnv platform("QT_QPA_PLATFORM", "xcb");
    const ScopedEnv display("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);

    for (const auto& args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"},
                             std::vector<std::string>{"--port", "/dev/ttyUSB0", "--help", "demo.ird"}})
    {
        const ToolResult help = RunTool("velmor2", args, {.timeoutSeconds = 10, .stdoutTo = {}});
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out.rfind("usage: velmor2 [--port DEVICE] [FILE.ird]\n", 0), 0u) << help.out;
        for (const char* option : {"--port DEVICE", "--help", "--version"})
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
        EXPECT_EQ(help.err, "");
    }

    const ToolResult version = RunTool("velmor2", {"--version"}, {.timeoutSeconds = 10, .stdoutTo = {}});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_TRUE(std::regex_match(version.out, std::regex("velmor2 [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;

    // A device named like an option is the device, not a request for help: the editor starts (and,
    // with no display, fails to).
    const ToolResult device =
        RunTool("velmor2", {"--port", "--help"}, {.timeoutSeconds = 10, .stdoutTo = {}});
    EXPECT_NE(device.exitCode, 0);
    EXPECT_EQ(device.out, "");
}

} // namespace
} // namespace velmor2::test
