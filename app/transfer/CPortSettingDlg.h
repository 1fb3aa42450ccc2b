#pragma once
// "COM port Setting" (dialog 136): the port and the rate of the next transfers, for this run of
// the program only. The port list holds COM1 to COM4 (COMn is /dev/ttyS(n-1)) and after them
// every other serial line of the machine, and always the line chosen now.
#include "link/PortConfig.h"

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

class QComboBox;

class CPortSettingDlg final : public QDialog
{
    Q_OBJECT

  public:
    explicit CPortSettingDlg(const velmor2::link::PortConfig& config,
                             std::vector<std::string> devices = {}, QWidget* parent = nullptr);

    // Runs the dialog; on OK the choice goes into `config` (the reserved word stays).
    int DoModal(velmor2::link::PortConfig& config);

    // The items of the port list for `config` and the lines found.
    [[nodiscard]] static QStringList PortItems(const velmor2::link::PortConfig& config,
                                               const std::vector<std::string>& devices);

    static constexpr int kComPorts = 4;

  private:
    QComboBox* port_;
    QComboBox* baud_;
};
