#pragma once
// "COM port Setting" (dialog 136): the port and the rate of the next transfers, and how long they
// wait for the box to answer. The port list
// holds COM1 to COM4 (COMn is /dev/ttyS(n-1)), after them every other serial line of the machine
// with what it is ("ttyUSB0: FT232R USB UART"), and always the line chosen now; a device path may
// also be typed.
#include "app/transfer/SerialDevices.h"
#include "link/PortConfig.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QSpinBox;

class CPortSettingDlg final : public QDialog
{
    Q_OBJECT

  public:
    explicit CPortSettingDlg(const velmor2::link::PortConfig& config,
                             std::vector<velmor2::gui::SerialDevice> devices = {}, QWidget* parent = nullptr);

    // Runs the dialog; on OK the choice goes into `config` (the reserved word stays).
    int DoModal(velmor2::link::PortConfig& config);

    // One entry of the port list: what it shows, and the line it stands for ("COMn" or a path).
    struct PortItem
    {
        QString text;
        QString line;
        bool operator==(const PortItem&) const = default;
    };
    // The port list for `config` and the lines found.
    [[nodiscard]] static std::vector<PortItem>
    PortItems(const velmor2::link::PortConfig& config,
              const std::vector<velmor2::gui::SerialDevice>& devices);
    // The line that typed text names: "COM3", a path, or a device name under /dev ("ttyUSB1").
    [[nodiscard]] static QString TypedLine(const QString& text);

    static constexpr int kComPorts = 4;

  private:
    QComboBox* port_;
    QComboBox* baud_;
    QSpinBox* connectTimeout_;
};
