#include "link/port_probe.h"

#include <QFileInfo>

#include "link/com_port.h"
#include "link/port_identity.h"
#include "link/port_label.h"
#include "link/port_names.h"
#include "link/transport.h"

namespace zevido {

namespace {

void Probe(CComPort& port, PortProbe& probe) {
    probe.label = PortLabel(probe.number, probe.device);
    probe.opens = port.OpenPort(nullptr, probe.device, probe.number, 9600, 'N', 8, 1);
    if (probe.opens) {
        probe.identity = DescribeIdentity(IdentifyPort(probe.device));
    } else {
        probe.present = !probe.device.isEmpty() && QFileInfo::exists(probe.device);
        if (probe.error.isEmpty()) probe.error = port.LastOpenError();
    }
    port.ClosePort();
}

// A device by what it is, so that a link and its target count as one.
QString Canonical(const QString& device) {
    const QString target = QFileInfo(device).canonicalFilePath();
    return target.isEmpty() ? device : target;
}

}  // namespace

std::vector<PortProbe> ProbePorts(int first, int last, const QStringList& systemDevices) {
    std::vector<PortProbe> probes;
    std::vector<size_t> free;  // numbers without a device (and none refused by the store)
    CComPort port;
    QStringList named;
    for (int n = first; n <= last; ++n) {
        PortProbe probe;
        probe.number = n;
        probe.device = DeviceForPort(n, &probe.error);
        probe.network = IsNetworkAddress(probe.device);
        if (probe.network) {
            // Not tried: a server that does not answer would hold the
            // dialog up for seconds.
            probe.label = PortLabel(n, probe.device);
            probes.push_back(probe);
            continue;
        }
        if (!probe.device.isEmpty()) {
            named << Canonical(probe.device);
        } else if (probe.error.isEmpty()) {
            free.push_back(probes.size());
        }
        Probe(port, probe);
        probes.push_back(probe);
    }
    size_t next = 0;
    for (const QString& device : systemDevices) {
        if (next == free.size()) break;
        if (named.contains(Canonical(device))) continue;
        PortProbe adopted;
        adopted.number = probes[free[next]].number;
        adopted.device = device;
        adopted.adopted = true;
        Probe(port, adopted);
        // Only a port that can be used is offered: the system's fixed ports
        // that no one may open would only crowd the list.
        if (!adopted.opens) continue;
        probes[free[next++]] = adopted;
        named << Canonical(device);
    }
    return probes;
}

std::vector<PortProbe> ProbePorts(int first, int last) {
    return ProbePorts(first, last, SystemPortDevices());
}

}  // namespace zevido
