#include "app/transfer/CPortSettingDlg.h"

#include "framework/AccessibleNames.h"
#include "framework/CommandIds.h"
#include "framework/DialogButtons.h"
#include "framework/DialogRunner.h"
#include "framework/DialogUnits.h"
#include "framework/FormControls.h"

#include "link/CSerialPort.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVariant>

#include <algorithm>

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

std::vector<CPortSettingDlg::PortItem> CPortSettingDlg::PortItems(const PortConfig& config,
                                                                  const std::vector<SerialDevice>& devices)
{
    std::vector<PortItem> items;
    const auto has = [&](const QString& line)
    { return std::any_of(items.begin(), items.end(), [&](const PortItem& i) { return i.line == line; }); };
    for (int i = 0; i < kComPorts; ++i)
        items.push_back({ComName(i), ComName(i)});
    for (const SerialDevice& device : devices)
    {
        PortConfig asDevice;
        asDevice.device = device.path;
        const QString line = ItemOf(asDevice);
        if (has(line))
            continue;
        // A COM port by another name shows as one.
        items.push_back(
            {line.startsWith(QLatin1String("COM")) ? line : QString::fromStdString(device.Label()), line});
    }
    // The line in use is always on the list, so the dialog can show it.
    const QString current = ItemOf(config);
    if (!has(current))
        items.push_back({current, current});
    return items;
}

QString CPortSettingDlg::TypedLine(const QString& text)
{
    const QString line = text.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('/')))
        return line;
    bool number = false;
    if (line.startsWith(QLatin1String("COM")) && line.mid(3).toInt(&number) > 0 && number)
        return line;
    return QStringLiteral("/dev/") + line;
}

CPortSettingDlg::CPortSettingDlg(const PortConfig& config, std::vector<SerialDevice> devices, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg136"));
    setWindowTitle(tr("COM port Setting"));
    const DialogUnits units = DialogUnits::FixForm(*this, kPointSize, 154, 96);
    const FormControls form(this, units);

    AddOkCancel(this, units.Rect(10, 70, 50, 14), units.Rect(95, 70, 50, 14));
    form.Label(tr("Port"), 10, 15, 14, 8);
    port_ = form.DropDownList(1036, 10, 30, 48, 45, {});
    for (const PortItem& item : PortItems(config, devices))
        port_->addItem(item.text, item.line);
    // A line the list does not know can be typed; typing adds nothing to the list.
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert);
    // Device names are longer than "COM4": the open list is as wide as they need.
    port_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    port_->setMinimumWidth(port_->width());
    port_->view()->setMinimumWidth(port_->view()->sizeHintForColumn(0) + 8);
    form.Label(tr("Baud Rate"), 95, 15, 35, 8);
    QStringList rates;
    for (const int rate : velmor2::link::kBaudRates)
        rates.append(tr("%1 bps").arg(rate));
    baud_ = form.DropDownList(1037, 95, 30, 48, 60, rates);
    // "115200 bps" shows whole; the dialog grows with the box.
    WidenToShow(this, baud_);

    // How long Send and Receive wait for the box to take up the connection.
    QLabel* wait = form.Label(tr("Wait for the box"), 10, 52, 80, 8);
    connectTimeout_ = new QSpinBox(this);
    wait->setBuddy(connectTimeout_);
    connectTimeout_->setObjectName(QStringLiteral("connectTimeout"));
    connectTimeout_->setGeometry(units.Rect(95, 50, 48, FormControls::kClosedComboHeight));
    connectTimeout_->setRange(velmor2::link::kMinConnectTimeout, velmor2::link::kMaxConnectTimeout);
    connectTimeout_->setSuffix(QStringLiteral(" s"));
    connectTimeout_->setValue(config.connectTimeout);
    connectTimeout_->setToolTip(tr("How long Send and Receive wait for the box to answer"));

    port_->setCurrentIndex(port_->findData(ItemOf(config)));
    TabLeavesDropDownLists(this);
    NameFormControls(this);
    baud_->setCurrentIndex(
        config.baudIndex >= 0 && config.baudIndex < velmor2::link::kBaudCount ? config.baudIndex : -1);
}

int CPortSettingDlg::DoModal(PortConfig& config)
{
    const int result = DialogRunner::Run(*this);
    if (result != QDialog::Accepted)
        return result;
    // The item chosen, or what was typed over it.
    const int row = port_->currentIndex();
    const QString line = row >= 0 && port_->currentText() == port_->itemText(row)
                             ? port_->itemData(row).toString()
                             : TypedLine(port_->currentText());
    if (line.startsWith(QLatin1String("COM")))
    {
        // "COMn" is a port by number.
        config.portIndex = line.mid(3).toInt() - 1;
        config.device.clear();
    }
    else if (!line.isEmpty())
    {
        config.device = line.toStdString();
    }
    if (baud_->currentIndex() >= 0)
        config.baudIndex = baud_->currentIndex();
    config.connectTimeout = connectTimeout_->value();
    return result;
}
