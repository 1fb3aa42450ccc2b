#pragma once
// What the transfer dialogs take from the application: the port choice, the values the machines
// keep for the whole run, and the start-up directory. Tests shorten the waits here.
#include "app/transfer/SerialDevices.h"
#include "link/LinkSession.h"
#include "link/PortConfig.h"
#include "link/TransferMachine.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace velmor2::gui
{

struct LinkContext
{
    link::PortConfig port;
    link::LinkSession session;
    std::string startupDirectory;
    // More failed steps in a row than this end a transfer; the poll is one silent step's cost.
    std::uint32_t retryLimit = link::TransferMachine<link::RxState>::kDefaultRetryLimit;
    std::chrono::milliseconds pollBudget{50};
    // Where the port dialog looks for the machine's serial lines.
    SerialDeviceFolders deviceFolders;
};

} // namespace velmor2::gui
