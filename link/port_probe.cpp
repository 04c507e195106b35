#include "link/port_probe.h"

#include <QFileInfo>

#include "link/com_port.h"
#include "link/port_identity.h"
#include "link/port_label.h"
#include "link/port_names.h"
#include "link/transport.h"

namespace zevido {

std::vector<PortProbe> ProbePorts(int first, int last) {
    std::vector<PortProbe> probes;
    CComPort port;
    for (int n = first; n <= last; ++n) {
        PortProbe probe;
        probe.number = n;
        QString refused;
        probe.device = DeviceForPort(n, &refused);
        probe.label = PortLabel(n, probe.device);
        probe.network = IsNetworkAddress(probe.device);
        if (probe.network) {
            probes.push_back(probe);
            continue;
        }
        probe.opens = port.OpenPort(nullptr, probe.device, n, 9600, 'N', 8, 1);
        if (probe.opens) {
            probe.identity = DescribeIdentity(IdentifyPort(probe.device));
        } else {
            probe.present = !probe.device.isEmpty() && QFileInfo::exists(probe.device);
            probe.error = refused.isEmpty() ? port.LastOpenError() : refused;
        }
        port.ClosePort();
        probes.push_back(probe);
    }
    return probes;
}

}  // namespace zevido
