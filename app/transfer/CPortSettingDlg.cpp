#include "app/transfer/CPortSettingDlg.h"

#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"
#include "framework/DialogButtons.h"
#include "framework/DialogRunner.h"
#include "framework/FormControls.h"

#include "link/CSerialPort.h"

#include <QAbstractItemView>
#include <QComboBox>

using namespace velmor2::gui;
using velmor2::link::PortConfig;

namespace
{
constexpr int kPointSize = 10;

QString ComName(int index)
{
    return QStringLiteral("COM%1").arg(index + 1);
}

// The item that stands for the line of `config`: "COMn" for a port by number, the path for a
// device. A device that is a COM port by another name is shown by its number.
QString ItemOf(const PortConfig& config)
{
    if (config.device.empty())
        return ComName(config.portIndex);
    const std::string path = velmor2::link::CSerialPort::DevicePath(config.device);
    if (path.starts_with("/dev/ttyS"))
    {
        bool ok = false;
        const int n = QString::fromStdString(path.substr(9)).toInt(&ok);
        if (ok && n >= 0)
            return ComName(n);
    }
    return QString::fromStdString(path);
}
} // namespace

QStringList CPortSettingDlg::PortItems(const PortConfig& config, const std::vector<std::string>& devices)
{
    QStringList items;
    for (int i = 0; i < kComPorts; ++i)
        items.append(ComName(i));
    for (const std::string& device : devices)
    {
        PortConfig asDevice;
        asDevice.device = device;
        const QString item = ItemOf(asDevice);
        if (!items.contains(item))
            items.append(item);
    }
    // The line in use is always on the list, so the dialog can show it.
    const QString current = ItemOf(config);
    if (!items.contains(current))
        items.append(current);
    return items;
}

CPortSettingDlg::CPortSettingDlg(const PortConfig& config, std::vector<std::string> devices, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg136"));
    setWindowTitle(QStringLiteral("COM port Setting"));
    const QFont font = DialogUnits::DialogFont(kPointSize);
    setFont(font);
    const DialogUnits units(font);
    setFixedSize(units.Size(154, 96));
    const FormControls form(this, units);

    AddOkCancel(this, units.Rect(10, 70, 50, 14), units.Rect(95, 70, 50, 14));
    form.Label(QStringLiteral("Port"), 10, 15, 14, 8);
    port_ = form.DropDownList(1036, 10, 30, 48, 45, PortItems(config, devices));
    // Device paths are longer than "COM4": the open list is as wide as they need.
    port_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    port_->setMinimumWidth(port_->width());
    port_->view()->setMinimumWidth(port_->view()->sizeHintForColumn(0) + 8);
    form.Label(QStringLiteral("Baud Rate"), 95, 15, 35, 8);
    QStringList rates;
    for (const int rate : velmor2::link::kBaudRates)
        rates.append(QStringLiteral("%1 bps").arg(rate));
    baud_ = form.DropDownList(1037, 95, 30, 48, 60, rates);
    // "115200 bps" shows whole; the dialog grows with the box.
    WidenToShow(this, baud_);

    port_->setCurrentIndex(port_->findText(ItemOf(config)));
    TabLeavesDropDownLists(this);
    baud_->setCurrentIndex(config.baudIndex >= 0 && config.baudIndex < velmor2::link::kBaudCount ? config.baudIndex
                                                                                                : -1);
}

int CPortSettingDlg::DoModal(PortConfig& config)
{
    const int result = DialogRunner::Run(*this);
    if (result != QDialog::Accepted)
        return result;
    const int row = port_->currentIndex();
    if (row >= 0 && row < kComPorts)
    {
        config.portIndex = row;
        config.device.clear();
    }
    else if (row >= kComPorts)
    {
        // "COMn" past COM4 is a port by number, anything else a device path.
        const QString item = port_->itemText(row);
        if (item.startsWith(QLatin1String("COM")))
        {
            config.portIndex = item.mid(3).toInt() - 1;
            config.device.clear();
        }
        else
        {
            config.device = item.toStdString();
        }
    }
    if (baud_->currentIndex() >= 0)
        config.baudIndex = baud_->currentIndex();
    return result;
}
