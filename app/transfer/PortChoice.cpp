/*
 * Keeps the port, rate and connect timeout between runs in one settings group. The timeout is
 * recalled apart from the line and rate, so it can be restored even when RecallPortChoice finds no
 * usable choice.
 */
#include "app/transfer/PortChoice.h"

#include "framework/AppSettings.h"

#include <QString>

namespace velmor2::gui
{

namespace
{
constexpr const char* kSection = "Port Setting";
constexpr const char* kLine = "Line";                     // "COM3" or a device path
constexpr const char* kBaud = "Baud";                     // the rate, 115200
constexpr const char* kConnectTimeout = "ConnectTimeout"; // seconds
} // namespace

void RememberPortChoice(const link::PortConfig& config)
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    settings->setValue(QString::fromLatin1(kLine), QString::fromStdString(config.PortName()));
    // Stored as the rate, not as baudIndex, so RecallPortChoice has to look the index up again.
    settings->setValue(QString::fromLatin1(kBaud), config.BaudRate());
    settings->setValue(QString::fromLatin1(kConnectTimeout), config.connectTimeout);
}

void RecallConnectTimeout(link::PortConfig& config)
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    // A missing, non-numeric or out-of-range value gives the default; it is not clamped to the
    // nearest limit.
    bool number = false;
    const int seconds = settings->value(QString::fromLatin1(kConnectTimeout)).toInt(&number);
    config.connectTimeout =
        number && seconds >= link::kMinConnectTimeout && seconds <= link::kMaxConnectTimeout
            ? seconds
            : link::kDefaultConnectTimeout;
}

bool RecallPortChoice(link::PortConfig& config)
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    const QString line = settings->value(QString::fromLatin1(kLine)).toString().trimmed();
    const int baudIndex = link::BaudIndexOf(settings->value(QString::fromLatin1(kBaud)).toInt());
    // Leaves before anything is written, so config is unchanged on false.
    if (line.isEmpty() || baudIndex < 0)
        return false;
    bool number = false;
    const int port = line.startsWith(QLatin1String("COM")) ? line.mid(3).toInt(&number) : 0;
    if (number && port >= 1)
    {
        // "COM3" becomes portIndex 2. The device is cleared because the port dialog lets a
        // non-empty device win over the number.
        config.portIndex = port - 1;
        config.device.clear();
    }
    else
    {
        config.device = line.toStdString();
    }
    config.baudIndex = baudIndex;
    return true;
}

} // namespace velmor2::gui
